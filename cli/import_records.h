// The two halves of an import, shared by qf95 import and qf95 batch: the
// JSON read and checked into record images (nothing touched yet), then the
// images entered through their screens into the open return, inside the
// caller's save.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/record_image.h"

// The input read as JSON, its nesting and syntax checked; false with the
// problem.
bool ParseImportJson(const std::string& input, nlohmann::ordered_json* root, std::string* error);
// False with the first problem found. `extraMembers` are top-level members
// the caller reads itself (batch takes "name").
bool ParseImport(const nlohmann::ordered_json& root, std::vector<RecordImage>* images, std::string* error,
                 const std::vector<std::string>& extraMembers = {});

struct EnteredRecords {
  bool ok = true;
  std::string error;  // the record, the field and the screen's message
  int written = 0, removed = 0;
  std::vector<std::string> warnings;
};

// Enters every image (the taxpayer record first, then in the order of the
// table of screens) with the return selected, and marks the return for a
// complete calculation. The caller drops its save when !ok.
EnteredRecords EnterImages(const std::vector<RecordImage>& images);
