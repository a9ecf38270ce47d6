#pragma once
// The open documents as the editor's document manager sees them. The session holds the
// documents and implements this; the editor reaches it through Editor::documents.
#include <memory>
#include <vector>

class AcApDocument;

namespace host::ed {

class Documents {
 public:
  virtual ~Documents() = default;
  // currentDocument makes a new drawing when none is open; activeDocument is null then.
  virtual AcApDocument& currentDocument() = 0;
  virtual AcApDocument* activeDocument() const = 0;
  virtual std::vector<std::unique_ptr<AcApDocument>>& documents() = 0;
  virtual AcApDocument& newDocument() = 0;
  virtual void setCurrentDocument(AcApDocument& doc) = 0;
  virtual void closeDocument(AcApDocument& doc) = 0;
};

}  // namespace host::ed
