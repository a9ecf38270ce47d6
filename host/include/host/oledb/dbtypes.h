#pragma once
// The database interface's basic types and codes: results, column status words, data types,
// property ids and the identifiers of property groups and command dialects.
#include <cstdint>

#include "host/win/wintypes.h"
#include "host/win/widechar.h"

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DBSTATUS = DWORD;
using DBTYPE = WORD;
using DBORDINAL = std::uintptr_t;
using DBROWCOUNT = std::intptr_t;
using DBPROPID = DWORD;
using DBPROPOPTIONS = DWORD;
using OLECHAR = wchar_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);  // no such provider

// Warnings (success results that are not S_OK).
constexpr HRESULT DB_S_ENDOFROWSET = 0x00040EC6;      // no row there: the end of the rows
constexpr HRESULT DB_S_ERRORSOCCURRED = 0x00040EDA;   // some columns failed: see their status
// Errors.
constexpr HRESULT DB_E_BADACCESSORHANDLE = static_cast<HRESULT>(0x80040E00u);
constexpr HRESULT DB_E_CANTCONVERTVALUE = static_cast<HRESULT>(0x80040E07u);
constexpr HRESULT DB_E_NOTABLE = static_cast<HRESULT>(0x80040E37u);
constexpr HRESULT DB_E_ERRORSINCOMMAND = static_cast<HRESULT>(0x80040E14u);
constexpr HRESULT DB_E_ERRORSOCCURRED = static_cast<HRESULT>(0x80040E21u);
constexpr HRESULT DB_E_OBJECTOPEN = static_cast<HRESULT>(0x80040E05u);
constexpr HRESULT DB_E_NOTSUPPORTED = static_cast<HRESULT>(0x80040E53u);
constexpr HRESULT DB_E_BADROWHANDLE = static_cast<HRESULT>(0x80040E04u);
constexpr HRESULT DB_E_DELETEDROW = static_cast<HRESULT>(0x80040E23u);
constexpr HRESULT DB_E_READONLYACCESSOR = static_cast<HRESULT>(0x80040E02u);
constexpr HRESULT DB_E_BADORDINAL = static_cast<HRESULT>(0x80040E55u);
constexpr HRESULT DB_E_BADBINDINFO = static_cast<HRESULT>(0x80040E08u);
constexpr HRESULT DB_E_INTEGRITYVIOLATION = static_cast<HRESULT>(0x80040E2Fu);
constexpr HRESULT DB_E_NOTREENTRANT = static_cast<HRESULT>(0x80040E20u);

// Column status words.
constexpr DBSTATUS DBSTATUS_S_OK = 0;
constexpr DBSTATUS DBSTATUS_E_BADACCESSOR = 1;
constexpr DBSTATUS DBSTATUS_E_CANTCONVERTVALUE = 2;
constexpr DBSTATUS DBSTATUS_S_ISNULL = 3;
constexpr DBSTATUS DBSTATUS_S_TRUNCATED = 4;
constexpr DBSTATUS DBSTATUS_E_SIGNMISMATCH = 5;
constexpr DBSTATUS DBSTATUS_E_DATAOVERFLOW = 6;
constexpr DBSTATUS DBSTATUS_E_UNAVAILABLE = 8;
constexpr DBSTATUS DBSTATUS_E_PERMISSIONDENIED = 9;
constexpr DBSTATUS DBSTATUS_S_DEFAULT = 13;
constexpr DBSTATUS DBSTATUS_S_IGNORE = 15;

// Data types of a bound column.
constexpr DBTYPE DBTYPE_EMPTY = 0;
constexpr DBTYPE DBTYPE_I2 = 2;
constexpr DBTYPE DBTYPE_I4 = 3;
constexpr DBTYPE DBTYPE_R4 = 4;
constexpr DBTYPE DBTYPE_R8 = 5;
constexpr DBTYPE DBTYPE_UI1 = 17;
constexpr DBTYPE DBTYPE_UI2 = 18;
constexpr DBTYPE DBTYPE_UI4 = 19;
constexpr DBTYPE DBTYPE_I8 = 20;
constexpr DBTYPE DBTYPE_STR = 129;

// Identifiers of property groups and command dialects.
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
  friend bool operator==(const GUID&, const GUID&) = default;
};
using REFGUID = const GUID&;
inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID DBGUID_DEFAULT = {0xC8B521FB, 0x5CF3, 0x11CE,
                                        {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
inline constexpr GUID DBGUID_SQL = {0xC8B522D7, 0x5CF3, 0x11CE,
                                    {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
inline constexpr GUID DBPROPSET_ROWSET = {0xC8B522BE, 0x5CF3, 0x11CE,
                                          {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

// Rowset properties.
constexpr DBPROPID DBPROP_CANFETCHBACKWARDS = 0x0000001E;
constexpr DBPROPID DBPROP_CANHOLDROWS = 0x00000010;
constexpr DBPROPID DBPROP_CANSCROLLBACKWARDS = 0x00000015;
constexpr DBPROPID DBPROP_IRowsetChange = 0x0000007D;
constexpr DBPROPID DBPROP_IRowsetScroll = 0x00000081;
constexpr DBPROPID DBPROP_IRowsetUpdate = 0x00000083;
constexpr DBPROPID DBPROP_UPDATABILITY = 0x00000066;
constexpr long DBPROPVAL_UP_CHANGE = 0x1;
constexpr long DBPROPVAL_UP_DELETE = 0x2;
constexpr long DBPROPVAL_UP_INSERT = 0x4;

constexpr DBPROPOPTIONS DBPROPOPTIONS_REQUIRED = 0;
constexpr DBPROPOPTIONS DBPROPOPTIONS_OPTIONAL = 1;
