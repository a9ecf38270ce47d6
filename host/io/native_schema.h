#pragma once
// The native drawing file's tables and the names of its header rows.
namespace host::io::native {

// Objects keep the order of the drawing's slots (their row ids), which readers follow.
inline constexpr const char* kSchema =
    "CREATE TABLE header(name TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "CREATE TABLE classes(name TEXT PRIMARY KEY NOT NULL, dxf_name TEXT NOT NULL,"
    " app_name TEXT NOT NULL, is_entity INTEGER NOT NULL);"
    "CREATE TABLE objects(handle INTEGER NOT NULL UNIQUE CHECK(handle > 0),"
    " owner INTEGER NOT NULL, class TEXT NOT NULL REFERENCES classes(name),"
    " record BLOB NOT NULL);";

// Header rows that name objects (their handles).
inline constexpr const char* kNamedObjects = "NAMED_OBJECTS";
inline constexpr const char* kBlockTable = "BLOCK_TABLE";
inline constexpr const char* kLayerTable = "LAYER_TABLE";
inline constexpr const char* kLinetypeTable = "LINETYPE_TABLE";
inline constexpr const char* kTextStyleTable = "TEXT_STYLE_TABLE";
inline constexpr const char* kModelSpace = "MODEL_SPACE";
inline constexpr const char* kPaperSpace = "PAPER_SPACE";
inline constexpr const char* kByLayer = "BYLAYER_LINETYPE";
inline constexpr const char* kByBlock = "BYBLOCK_LINETYPE";
inline constexpr const char* kContinuous = "CONTINUOUS_LINETYPE";
// The drawing's variables, under their DXF names; points as "x y z" text of every digit.
inline constexpr const char* kHandseed = "$HANDSEED";
inline constexpr const char* kClayer = "$CLAYER";
inline constexpr const char* kCeltype = "$CELTYPE";
inline constexpr const char* kTextstyle = "$TEXTSTYLE";
inline constexpr const char* kLtscale = "$LTSCALE";
inline constexpr const char* kCeltscale = "$CELTSCALE";
inline constexpr const char* kOrthomode = "$ORTHOMODE";
inline constexpr const char* kInsunits = "$INSUNITS";
inline constexpr const char* kExtmin = "$EXTMIN";
inline constexpr const char* kExtmax = "$EXTMAX";
inline constexpr const char* kUcsorg = "$UCSORG";
inline constexpr const char* kUcsxdir = "$UCSXDIR";
inline constexpr const char* kUcsydir = "$UCSYDIR";
inline constexpr const char* kInsbase = "$INSBASE";

}  // namespace host::io::native
