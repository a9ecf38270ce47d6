#include "host/mfc/collections.h"

#include <stdexcept>
#include <string>

namespace host {

void throwBadIndex(const char* operation, INT_PTR index, INT_PTR size) {
  throw std::out_of_range(std::string(operation) + ": index " + std::to_string(index) +
                          " outside a collection of " + std::to_string(size) + " elements");
}

void throwNoEntry(const char* operation) {
  throw std::out_of_range(std::string(operation) + ": no entry at this position");
}

}  // namespace host
