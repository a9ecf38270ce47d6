#pragma once
// Drawings for the file tests: a sample with every kind of content the file layer carries,
// writing and reading through the file layer, and a summary of a drawing's whole content
// (every live object by handle: type, owner, properties) that two drawings compare by.
#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/io/dxf_file_reader.h"

namespace dxftest {

// Layers with GB names (one off, one frozen, one locked), linetypes (dashes, a text element),
// a text style, a block with custom and raw entities, model space with custom entities (a
// reference carrying tags), a raw entity and a raw object, dictionaries with xrecords, and
// header values other than the defaults.
std::unique_ptr<AcDbDatabase> makeSampleDrawing();

std::string writeText(AcDbDatabase* db, int precision = -1);

struct ReadResult {
  std::unique_ptr<AcDbDatabase> db;
  Acad::ErrorStatus status = Acad::eOk;
  host::io::DxfReadReport report;
};
ReadResult readText(const std::string& text);

std::string describe(AcDbDatabase* db);

// A record to put into a hand-written file: "0\nTYPE\n" and the groups.
std::string groups(std::initializer_list<std::pair<int, const char*>> tags);

}  // namespace dxftest
