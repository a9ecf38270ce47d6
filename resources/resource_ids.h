#pragma once
// The ids of the module's resources: dialog templates, their controls and the bitmaps. The
// templates (resources/) and the dialog classes (frames/ and the other feature folders) both
// name them from here. Includes nothing, so any module folder may include it.

// Dialog templates.
inline constexpr unsigned IDD_DRAWING_NUMBER_SETTINGS = 1007;
inline constexpr unsigned IDD_CAVERN_SETTINGS = 1008;
inline constexpr unsigned IDD_ELEVATION_SYMBOL = 1011;
inline constexpr unsigned IDD_SOIL_LINETYPE_SCALE = 1017;
inline constexpr unsigned IDD_FRAME_PARAMETERS = 2250;
inline constexpr unsigned IDD_LEGEND = 2251;

// Bitmaps of the frame dialog: the corner label at the bottom, middle and top of the left side.
inline constexpr unsigned IDB_CORNER_LABEL_BOTTOM = 1015;
inline constexpr unsigned IDB_CORNER_LABEL_MIDDLE = 1016;
inline constexpr unsigned IDB_CORNER_LABEL_TOP = 2254;

// Controls of the frame-parameter dialog (IDD_FRAME_PARAMETERS).
inline constexpr unsigned IDC_SHEET_A0 = 2286;  // the sheet radios, one group in this order
inline constexpr unsigned IDC_SHEET_A1 = 2287;
inline constexpr unsigned IDC_SHEET_A2 = 2288;
inline constexpr unsigned IDC_SHEET_A3_LANDSCAPE = 2289;
inline constexpr unsigned IDC_SHEET_A3_UPRIGHT = 2252;
inline constexpr unsigned IDC_SHEET_A4_LANDSCAPE = 2290;
inline constexpr unsigned IDC_SHEET_A4_UPRIGHT = 2291;
inline constexpr unsigned IDC_SHEET_CUSTOM = 2292;
inline constexpr unsigned IDC_AUTO_FRAME = 2331;
inline constexpr unsigned IDC_STEP_L8 = 2293;  // the lengthening radios, one group in this order
inline constexpr unsigned IDC_STEP_L4 = 2294;
inline constexpr unsigned IDC_STEP_L2 = 2295;
inline constexpr unsigned IDC_STEP_L = 2296;
inline constexpr unsigned IDC_STEP_GIVEN = 2297;
inline constexpr unsigned IDC_STEP_AUTO = 2299;
inline constexpr unsigned IDC_STEP_VALUE = 2298;
inline constexpr unsigned IDC_STEP_UNIT = 2253;
inline constexpr unsigned IDC_CUSTOM_SHEET_GROUP = 2304;
inline constexpr unsigned IDC_EDIT_L = 2264;
inline constexpr unsigned IDC_EDIT_B = 2300;
inline constexpr unsigned IDC_EDIT_A = 2301;
inline constexpr unsigned IDC_EDIT_C = 2302;
inline constexpr unsigned IDC_FRAME_LINE_WIDTH = 2281;
inline constexpr unsigned IDC_TITLE_BAR_LINE_WIDTH = 2282;
inline constexpr unsigned IDC_DIVIDING_LINE_WIDTH = 2283;
inline constexpr unsigned IDC_TITLE_BAR_CHECK = 2284;
inline constexpr unsigned IDC_TITLE_BAR_COMBO = 2255;
inline constexpr unsigned IDC_EDIT_TITLE_BAR = 2344;
inline constexpr unsigned IDC_CORNER_LABEL_CHECK = 2285;
inline constexpr unsigned IDC_CORNER_LABEL_POS = 2332;
inline constexpr unsigned IDC_CORNER_LABEL_PICTURE = 2306;

// Controls of the cavern dialog (IDD_CAVERN_SETTINGS).
inline constexpr unsigned IDC_FKD_ROOF_ELEVATION = 2311;
inline constexpr unsigned IDC_FKD_FLOOR_ELEVATION = 2312;
inline constexpr unsigned IDC_FKD_FLOOR_WIDTH = 2313;
inline constexpr unsigned IDC_FKD_AUTO_ELEVATION = 2314;
inline constexpr unsigned IDC_FKD_TEXT_HEIGHT = 2315;
inline constexpr unsigned IDC_FKD_GIVE_HEIGHT = 2316;  // the input-mode radios, in this order
inline constexpr unsigned IDC_FKD_GIVE_ROOF = 2317;
inline constexpr unsigned IDC_FKD_HEIGHT = 2318;

// Controls of the elevation symbol dialog (IDD_ELEVATION_SYMBOL).
inline constexpr unsigned IDC_GC_MODE_AUTO = 2319;  // the mode radios, one group in this order
inline constexpr unsigned IDC_GC_MODE_RELATIVE = 2317;
inline constexpr unsigned IDC_GC_MODE_ABSOLUTE = 2318;
inline constexpr unsigned IDC_GC_BASE_LENGTH = 2320;
inline constexpr unsigned IDC_GC_PREFIX = 2321;
inline constexpr unsigned IDC_GC_RELATIVE = 2322;
inline constexpr unsigned IDC_GC_ABSOLUTE = 2323;
inline constexpr unsigned IDC_GC_MODE_GROUP = 2324;
inline constexpr unsigned IDC_GC_SYMBOL_HEIGHT = 2325;
inline constexpr unsigned IDC_GC_TEXT_HEIGHT = 2326;
inline constexpr unsigned IDC_GC_SYMBOL_LENGTH = 2327;
inline constexpr unsigned IDC_GC_ZERO_ELEVATION = 2328;
inline constexpr unsigned IDC_GC_FILL = 2330;

// Controls of the drawing-number settings dialog (IDD_DRAWING_NUMBER_SETTINGS).
inline constexpr unsigned IDC_PLAN_START = 2333;
inline constexpr unsigned IDC_SECTION_START = 2334;
inline constexpr unsigned IDC_COLUMN_START = 2335;
inline constexpr unsigned IDC_TABLE_START = 2337;
inline constexpr unsigned IDC_PROJECT_NO = 2338;
inline constexpr unsigned IDC_FIXED_STRING = 2339;
inline constexpr unsigned IDC_VERSION = 2340;
inline constexpr unsigned IDC_INSTRUMENT = 2341;
inline constexpr unsigned IDC_CONE_FACTOR = 2342;
inline constexpr unsigned IDC_SLEEVE_FACTOR = 2343;

// Controls of the soil linetype scale dialog (IDD_SOIL_LINETYPE_SCALE).
inline constexpr unsigned IDC_SOIL_SCALE = 2345;

// Controls of the legend dialog (IDD_LEGEND).
inline constexpr unsigned IDC_LEGEND_CHOSEN_CATEGORIES = 2280;
inline constexpr unsigned IDC_LEGEND_ALL_CATEGORIES = 2279;
inline constexpr unsigned IDC_LEGEND_CHOSEN = 2278;
inline constexpr unsigned IDC_LEGEND_ALL = 2277;
inline constexpr unsigned IDC_LEGEND_ADD = 2265;
inline constexpr unsigned IDC_LEGEND_ADD_ALL = 2266;
inline constexpr unsigned IDC_LEGEND_REMOVE = 2267;
inline constexpr unsigned IDC_LEGEND_REMOVE_ALL = 2268;
inline constexpr unsigned IDC_LEGEND_UP = 2269;    // hidden, no handler
inline constexpr unsigned IDC_LEGEND_DOWN = 2271;  // hidden, no handler
inline constexpr unsigned IDC_CATEGORY_ADD = 2270;
inline constexpr unsigned IDC_CATEGORY_ADD_ALL = 2272;
inline constexpr unsigned IDC_CATEGORY_REMOVE = 2273;
inline constexpr unsigned IDC_CATEGORY_REMOVE_ALL = 2274;
inline constexpr unsigned IDC_CATEGORY_UP = 2275;
inline constexpr unsigned IDC_CATEGORY_DOWN = 2276;
inline constexpr unsigned IDC_LEGEND_CELL_WIDTH = 2258;
inline constexpr unsigned IDC_LEGEND_ROW_SPACING = 2259;
inline constexpr unsigned IDC_LEGEND_CELL_HEIGHT = 2260;
inline constexpr unsigned IDC_LEGEND_COLUMN_SPACING = 2261;
inline constexpr unsigned IDC_LEGEND_COUNT = 2262;
inline constexpr unsigned IDC_LEGEND_COLUMNS = 2263;
inline constexpr unsigned IDC_LEGEND_SHOW_CODES = 2309;
