-- Empty declarations database in its current layout.
--
-- Column names are spelled exactly as stored: the statements match them
-- without regard to case, but the upgrade at start-up looks its marker and
-- anchor columns up by their exact spelling, so a fresh database must carry
-- the same spellings or the upgrade would try to add those columns again.
--
-- Keys are AUTOINCREMENT so that a key is never handed out twice, not even
-- after the row that held it was deleted: a new declaration can never pick
-- up the participants or successors of a deleted one.
--
-- Text sizes are recorded as VARCHAR(n) where the program fixes them; the
-- engine does not enforce them. The declarant's tax id, name and file number
-- and the participants' tax id and name are searched by prefix and sorted,
-- and both searches and sorts ignore letter case. Their COLLATE NOCASE is
-- SQLite's own, so that any SQLite tool checks and rebuilds the indexes as
-- the program does; the program sorts these columns in Spanish order (Ñ
-- after N, accents set aside) by naming its own collation in its statements.

-- One row per stored declaration. The program never names CODCALLEFIS2,
-- CODCALLEACT2, CODCALLESOC2 and CODCALLENOT2, so every row keeps their
-- default 0.
-- Its CREATE TABLE is written here by the build from the column table
-- (Comun/ColumnasDeclaracion.h), one line a column in the table's order, so
-- that a new column is added in one place.
@TDeclaraciones;

-- The declaration list sorts by each of these columns; with an index the
-- engine walks it in order instead of sorting every row on each load.
CREATE INDEX TDeclaracionesDNI ON TDeclaraciones (dni);
CREATE INDEX TDeclaracionesNombre ON TDeclaraciones (nombre, fechadeclar, dni, numarchivo, causa1, apartados, causa2);
CREATE INDEX TDeclaracionesNumArchivo ON TDeclaraciones (numarchivo);
CREATE INDEX TDeclaracionesFecha ON TDeclaraciones (fechadeclar, nombre, dni, numarchivo, causa1, apartados, causa2);

-- Participants of the stored declarations. The participant lists read the
-- columns of "SELECT *" by position, so the order of these columns matters.
CREATE TABLE TParticipes (
    CSPA       INTEGER PRIMARY KEY AUTOINCREMENT,
    CSDE       INTEGER DEFAULT 0,
    DNI        VARCHAR(9) DEFAULT '' COLLATE NOCASE,
    nombre     VARCHAR(30) DEFAULT '' COLLATE NOCASE,
    SiglasDom  VARCHAR(2) DEFAULT '',
    NombreVia  VARCHAR(30) DEFAULT '',
    Numero     INTEGER DEFAULT 0,
    letra      VARCHAR(2) DEFAULT '',
    Escalera   VARCHAR(2) DEFAULT '',
    Piso       VARCHAR(2) DEFAULT '',
    Mano       VARCHAR(3) DEFAULT '',
    Telefono   INTEGER DEFAULT 0,
    CodPostal  INTEGER DEFAULT 0,
    CodMun     INTEGER DEFAULT 0,
    NombMun    TEXT DEFAULT '',
    PORCENPART DOUBLE DEFAULT 0,
    EDIRPF     VARCHAR(1) DEFAULT '',
    EOIRPF     VARCHAR(1) DEFAULT '',
    SimplifIVA VARCHAR(1) DEFAULT '',
    Agric      VARCHAR(1) DEFAULT ''
);

CREATE INDEX TParticipesCSDE ON TParticipes (CSDE);

-- Scratch copy of the participants of the declaration being edited, refilled
-- before each search of the participant list. Participants not yet stored
-- all carry CSPA 0, so CSPA is not unique here.
CREATE TABLE TparticipesAux (
    CSPA       INTEGER DEFAULT 0,
    CSDE       INTEGER DEFAULT 0,
    DNI        VARCHAR(9) DEFAULT '' COLLATE NOCASE,
    nombre     VARCHAR(30) DEFAULT '' COLLATE NOCASE,
    SiglasDom  VARCHAR(2) DEFAULT '',
    NombreVia  VARCHAR(30) DEFAULT '',
    Numero     INTEGER DEFAULT 0,
    letra      VARCHAR(2) DEFAULT '',
    Escalera   VARCHAR(2) DEFAULT '',
    Piso       VARCHAR(2) DEFAULT '',
    Mano       VARCHAR(3) DEFAULT '',
    Telefono   INTEGER DEFAULT 0,
    CodPostal  INTEGER DEFAULT 0,
    CodMun     INTEGER DEFAULT 0,
    NombMun    TEXT DEFAULT '',
    PORCENPART DOUBLE DEFAULT 0,
    EDIRPF     VARCHAR(1) DEFAULT '',
    EOIRPF     VARCHAR(1) DEFAULT '',
    SimplifIVA VARCHAR(1) DEFAULT '',
    Agric      VARCHAR(1) DEFAULT ''
);

-- Successors. PORCENPART and CUOTA hold whole hundredths: 12.5 % is 1250.
CREATE TABLE TSucesores (
    CSSU       INTEGER PRIMARY KEY AUTOINCREMENT,
    CSDE       INTEGER NOT NULL DEFAULT 0,
    DNI        VARCHAR(9) DEFAULT '',
    NOMBRE     VARCHAR(40) DEFAULT '0',
    PORCENPART SMALLINT DEFAULT 0,
    CUOTA      DOUBLE DEFAULT 0
);

CREATE UNIQUE INDEX Field1Index ON TSucesores (CSSU);
CREATE INDEX TSucesoresCSDE ON TSucesores (CSDE);

-- The user's settings, one row. ActOnline -1 means that no choice has been
-- made yet, so the program asks for the language on its first start.
-- Version only marks that the successor figures are already in hundredths.
CREATE TABLE TGENERAL (
    ActOnline SMALLINT NOT NULL DEFAULT -1,
    Idioma    VARCHAR(9) DEFAULT '',
    Version   INTEGER NOT NULL DEFAULT 0
);

INSERT INTO TGENERAL (ActOnline, Idioma) VALUES (-1, 'C');

-- Layout version: a database made from this script needs no upgrade.
PRAGMA user_version = 15;
