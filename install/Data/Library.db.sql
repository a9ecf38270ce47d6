-- The legend library of the sample installation: rock and soil names with their hatch
-- patterns (g_YanXing), the coded lists of geological ages and genesis (g_DuiZhao) and the
-- map symbols with their block drawings (g_DiZhi).
--
-- Project kinds (GCBZ): 0 industrial and civil buildings, 1 water resources and hydropower,
-- 2 highways; -1 marks a row that every kind shares. Rows with TLXS 0 are kept in the
-- library but not offered. Codes (DZFJ1) use the legend's markers: "!" normal text, "@"
-- superscript, "#" small superscript, "$" subscript, "%" small subscript.
-- Pattern files: Support/pat/<YTTL>.pat; symbol drawings: Support/Block/<DZTKMC>.dwg (or
-- with the suffix 0 or 1).
PRAGMA encoding = 'UTF-8';
BEGIN;

CREATE TABLE g_YanXing (
  GCBZ SMALLINT NOT NULL,
  YTXMDH VARCHAR(12) NOT NULL DEFAULT '',
  XH INTEGER NOT NULL,
  YTMC VARCHAR(50) NOT NULL,
  YTLB VARCHAR(50) NOT NULL DEFAULT '',
  YTTL VARCHAR(50) NOT NULL DEFAULT '',
  YTQYS TINYINT,
  YTBYS TINYINT,
  YTDJFH VARCHAR(50),
  TLBL REAL NOT NULL DEFAULT 1.0,
  YTDH VARCHAR(20),
  TLXS SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX g_YanXing_kind ON g_YanXing (GCBZ, TLXS, XH);

CREATE TABLE g_DuiZhao (
  XMDH VARCHAR(8) NOT NULL,
  DZBH INTEGER NOT NULL,
  DZMC VARCHAR(50) NOT NULL DEFAULT '',
  DZFJ VARCHAR(80) NOT NULL,
  DZFJ1 VARCHAR(50) NOT NULL DEFAULT '',
  GCBZ SMALLINT NOT NULL DEFAULT -1,
  TLXS SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX g_DuiZhao_item ON g_DuiZhao (XMDH, TLXS, DZBH);

CREATE TABLE g_DiZhi (
  XMDH VARCHAR(8) NOT NULL,
  XH INTEGER NOT NULL,
  DZFHMC VARCHAR(49) NOT NULL,
  DZTKMC VARCHAR(49) NOT NULL,
  DZLB VARCHAR(49) NOT NULL DEFAULT '',
  GCBZ SMALLINT NOT NULL DEFAULT -1,
  TLXS SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX g_DiZhi_item ON g_DiZhi (XMDH, TLXS, XH);

-- Rock and soil names: kind, item code, order, name, class, pattern, foreground and
-- background colour, text in the cell, pattern scale, code, shown.
INSERT INTO g_YanXing (GCBZ, YTXMDH, XH, YTMC, YTLB, YTTL, YTQYS, YTBYS, YTDJFH, TLBL, YTDH, TLXS) VALUES
  (0, 'TCYT', 1, '杂填土', '人工填土', 'ZTT', 8, NULL, '①', 1.0, '1', 1),
  (0, 'TCYT', 2, '素填土', '人工填土', 'ZTT', 8, NULL, '①-1', 0.6, '1-1', 1),
  (0, 'TCYT', 3, '粉质黏土', '黏性土', 'FZNT', 3, NULL, '②', 1.0, '2', 1),
  (0, 'TCYT', 4, '黏土', '黏性土', 'NT', 3, NULL, NULL, 1.0, '3', 1),
  (0, 'TCYT', 5, '淤泥质粉质黏土', '黏性土', 'FZNT', 5, NULL, NULL, 0.5, '3-1', 0),
  (0, 'TCYT', 6, '中砂', '砂土', 'ZS', 2, NULL, '④', 1.0, NULL, 1),
  (0, 'TCYT', 7, '卵石', '碎石土', 'LS', 6, 255, '⑤', 1.0, '5', 1),
  (0, 'TCYT', 8, '强风化泥岩', '岩石', 'NY', NULL, NULL, '强', 1.0, '6-1', 1),
  (0, 'TCYT', 9, '中风化泥岩', '岩石', 'NY', NULL, NULL, '中', 2.0, '6-2', 1),
  (1, 'TCYT', 1, '砂卵石', '碎石土', 'LS', 6, NULL, NULL, 1.5, 'Q4al', 1),
  (1, 'TCYT', 2, '粉质黏土', '黏性土', 'FZNT', 3, NULL, NULL, 1.0, 'Q4dl', 1),
  (1, 'TCYT', 3, '砂岩', '岩石', 'SY', 2, NULL, NULL, 1.0, 'J3s', 1),
  (1, 'TCYT', 4, '泥岩', '岩石', 'NY', NULL, NULL, NULL, 1.0, 'J3m', 1),
  (1, 'TCYT', 5, '页岩', '岩石', 'NY', NULL, NULL, NULL, 0.5, 'J3y', 0),
  (1, 'TCYT', 6, '灰岩', '岩石', 'HY', 4, NULL, NULL, 1.0, 'T2j', 1),
  (1, 'TCYT', 7, '花岗岩', '岩石', 'HGY', 1, NULL, 'γ', 1.0, 'γ5', 1),
  (2, 'TCYT', 1, '素填土', '人工填土', 'ZTT', 8, NULL, NULL, 0.8, NULL, 1),
  (2, 'TCYT', 2, '粉质黏土', '黏性土', 'FZNT', 3, NULL, '硬塑', 1.0, '2-1', 1),
  (2, 'TCYT', 3, '黏土', '黏性土', 'NT', 3, NULL, '可塑', 1.0, '2-2', 1),
  (2, 'TCYT', 4, '碎石土', '碎石土', 'LS', 6, NULL, NULL, 1.2, '3', 1),
  (2, 'TCYT', 5, '强风化砂岩', '岩石', 'SY', 2, NULL, '强', 0.8, '4-1', 1),
  (2, 'TCYT', 6, '中风化灰岩', '岩石', 'HY', 4, NULL, '中', 1.0, '4-2', 1);

-- Geological ages (TCDZSD) and genesis (TCDZCY): item, order, list name, entry, code,
-- kind, shown.
INSERT INTO g_DuiZhao (XMDH, DZBH, DZMC, DZFJ, DZFJ1, GCBZ, TLXS) VALUES
  ('TCDZSD', 1, '地质时代', '全新统', '!Q$4', -1, 1),
  ('TCDZSD', 2, '地质时代', '全新统上段', '!Q$4@2', -1, 1),
  ('TCDZSD', 3, '地质时代', '全新统下段', '!Q$4@1', -1, 1),
  ('TCDZSD', 4, '地质时代', '上更新统', '!Q$3', -1, 1),
  ('TCDZSD', 5, '地质时代', '中更新统', '!Q$2', -1, 1),
  ('TCDZSD', 6, '地质时代', '下更新统', '!Q$1', -1, 1),
  ('TCDZSD', 7, '地质时代', '新近系', '!N', 1, 1),
  ('TCDZSD', 8, '地质时代', '白垩系上统', '!K$2', 1, 1),
  ('TCDZSD', 9, '地质时代', '侏罗系上统遂宁组', '!J$3@s', 1, 1),
  ('TCDZSD', 10, '地质时代', '三叠系中统嘉陵江组', '!T$2@j', 1, 1),
  ('TCDZSD', 11, '地质时代', '三叠系中统第二段', '!T$2@j%2', 2, 1),
  ('TCDZSD', 12, '地质时代', '二叠系', '!P', 2, 1),
  ('TCDZSD', 13, '地质时代', '寒武系', '!∈', 1, 1),
  ('TCDZSD', 14, '地质时代', '元古宇', '!P$t', 1, 1),
  ('TCDZSD', 15, '地质时代', '太古宇', '!A$r', 1, 1),
  ('TCDZSD', 16, '地质时代', '震旦系', '!Z', 1, 0),
  ('TCDZCY', 1, '地质成因', '人工堆积', '!Q@ml', -1, 1),
  ('TCDZCY', 2, '地质成因', '冲积', '!Q$4@al', -1, 1),
  ('TCDZCY', 3, '地质成因', '洪积', '!Q$4@pl', -1, 1),
  ('TCDZCY', 4, '地质成因', '冲洪积', '!Q$4@al+pl', -1, 1),
  ('TCDZCY', 5, '地质成因', '坡积', '!Q$4@dl', -1, 1),
  ('TCDZCY', 6, '地质成因', '残积', '!Q@el', -1, 1),
  ('TCDZCY', 7, '地质成因', '坡残积', '!Q@dl+el', 0, 1),
  ('TCDZCY', 8, '地质成因', '湖积', '!Q$3@l', 1, 1),
  ('TCDZCY', 9, '地质成因', '崩积', '!Q@col', 2, 1),
  ('TCDZCY', 10, '地质成因', '滑坡堆积', '!Q@del', 2, 1),
  ('TCDZCY', 11, '地质成因', '冰碛', '!Q$2@gl', 1, 0);

-- Map symbols: item code, order, name, block drawing, class, kind, shown.
INSERT INTO g_DiZhi (XMDH, XH, DZFHMC, DZTKMC, DZLB, GCBZ, TLXS) VALUES
  ('BLDM', 1, '滑坡', 'hp', '不良地质', -1, 1),
  ('BLDM', 2, '崩塌', 'bt', '不良地质', -1, 1),
  ('BLDM', 3, '泥石流', 'nsl', '不良地质', 2, 1),
  ('BLDM', 4, '危岩体', 'bt', '不良地质', 1, 0),
  ('DZGZ', 1, '正断层', 'zdc', '构造', -1, 1),
  ('DZGZ', 2, '逆断层', 'ndc', '构造', -1, 1),
  ('DZGZ', 3, '背斜轴', 'bx', '构造', 1, 1),
  ('DZGZ', 4, '岩层产状', 'cz', '构造', -1, 1),
  ('ZKLX', 1, '技术钻孔', 'jszk', '勘探点', -1, 1),
  ('ZKLX', 2, '鉴别钻孔', 'jbzk', '勘探点', -1, 1),
  ('ZKLX', 3, '静力触探孔', 'jtk', '勘探点', 0, 1),
  ('ZKLX', 4, '探井', 'tj', '勘探点', 2, 1),
  ('TKFH', 1, '地质观察点', 'gcd', '踏勘', -1, 1),
  ('TKFH', 2, '泉', 'quan', '踏勘', -1, 1),
  ('TKFH', 3, '民井', 'mj', '踏勘', 0, 1),
  ('TKFH', 4, '泉群', 'quan', '踏勘', 1, 0);

COMMIT;
