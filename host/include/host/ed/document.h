#pragma once
// A document: one drawing open in the editor, with its file name, the strings sent to it for
// execution and what its view was asked to show.
#include <deque>
#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;

class AcApDocument {
 public:
  AcApDocument();
  ~AcApDocument();
  AcApDocument(const AcApDocument&) = delete;
  AcApDocument& operator=(const AcApDocument&) = delete;

  AcDbDatabase* database() const { return m_database.get(); }
  // The drawing's full path (GB text); "" for a drawing never saved or opened.
  const char* fileName() const { return m_fileName.c_str(); }
  // The name shown in the title bar: the file name without its folder, or "Drawing1.dwg".
  const char* docTitle() const;

  // Host side.
  void setFileName(std::string gbPath) { m_fileName = std::move(gbPath); }
  // Replaces the drawing (the old one is deleted).
  void setDatabase(std::unique_ptr<AcDbDatabase> db);
  // How many times the drawing was replaced.
  unsigned replacements() const { return m_replacements; }
  std::deque<std::string>& pendingStrings() { return m_pending; }
  // Zoom and regeneration requests, in order ("E", "A", "W x1,y1 x2,y2", "REGEN").
  std::vector<std::string>& viewLog() { return m_viewLog; }

 private:
  std::unique_ptr<AcDbDatabase> m_database;
  unsigned m_replacements = 0;
  std::string m_fileName;
  mutable std::string m_title;
  std::deque<std::string> m_pending;
  std::vector<std::string> m_viewLog;
};
