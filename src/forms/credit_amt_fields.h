// Shorthands for declaring the fields of Schedule R and Forms 2441, 6251 and
// 8615: amounts of 9 digits and a sign cell, small whole numbers, texts and
// Y/N answers at record text positions (declared 1-based).
#pragma once
#include "screens/field_decl.h"

namespace credit_fields {

// A whole number of `length` digits; `check` names the field's entry check.
constexpr FieldDecl Whole(const char* name, int index, int length, Entry entry, int check = 0) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = length,
          .check = check, .enterable = entry == Entry::kTyped};
}
constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}

}  // namespace credit_fields
