-- Over intermedia.sql: the first column of one upgrade stored in another
-- case. The engine takes it for the same column, so that upgrade can never
-- add it; the upgrades after it must run all the same.
ALTER TABLE TDeclaraciones RENAME COLUMN SOCPAT3 TO Socpat3;
