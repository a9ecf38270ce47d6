-- The project database of the sample installation: one row per investigation project in
-- x_GongCheng, found by its project number GCSY (the sample Project.ini opens project 1).
-- The drawing-number counters (PMTSTART plans, POUSTART sections, ZZTSTART columnar
-- sections, CGBGSTART result tables) are texts of digits that keep their width as they step;
-- GDZFC is the fixed prefix of a file number. The data-management program owns the table;
-- GCSY is not a key of the table, so rows are written back by their rowid.
PRAGMA encoding = 'UTF-8';
BEGIN;

CREATE TABLE x_GongCheng (
  GCSY INTEGER NOT NULL,
  GCMC VARCHAR(260) NOT NULL DEFAULT '',
  TZBH VARCHAR(50),
  XMH VARCHAR(50),
  GDZFC VARCHAR(50),
  BBH VARCHAR(50),
  JTYQH VARCHAR(50),
  ZJLDXS REAL,
  CBLDXS REAL,
  PMTSTART VARCHAR(49),
  POUSTART VARCHAR(49),
  ZZTSTART VARCHAR(49),
  CGBGSTART VARCHAR(49)
);
CREATE INDEX x_GongCheng_GCSY ON x_GongCheng (GCSY);

INSERT INTO x_GongCheng VALUES
  (1, '示例水库枢纽工程', 'SK-2027-001', 'XM2027-01', 'K', 'A', 'JT-07', 1.5, NULL,
   '0009', '001', '1', '0099'),
  (2, '示例公路改建工程', 'GL-2027-014', 'XM2027-14', '', 'B', NULL, NULL, NULL,
   '1', NULL, '01', '1');

COMMIT;
