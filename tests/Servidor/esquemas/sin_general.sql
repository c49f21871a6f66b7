-- Over intermedia.sql: a database that lost its settings table, with its
-- successor figures still in whole units.
DROP TABLE TGENERAL;
