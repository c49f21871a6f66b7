-- Over intermedia.sql: a database that lost IVACAJA4 but kept the other
-- columns of the same upgrade. That upgrade is due again, and stops at its
-- second column, which is there already.
ALTER TABLE TDeclaraciones DROP COLUMN IVACAJA4;
