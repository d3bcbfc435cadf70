// How a form declares its field table: one list per screen, in the reading
// order of the screen's source, that says for each field what the record
// layout says (kind, amount index or text offset, length, check code,
// enterable, upper-case). Rows and columns are not declared: they come from
// the "_" runs that mark the fields in the screen source (data/screens), so
// the join below puts them together and a reader checks one list against
// the form. Declare with designated initializers; unnamed members default:
//
//   constexpr FieldDecl kW2Fields[] = {
//       {.name = "instance", .kind = kKindText, .index = 1, .length = 1,
//        .enterable = true, .upper = true},
//       {.name = "wages", .kind = kKindAmount, .index = 10, .length = 9,
//        .enterable = true},
//       {.name = "total", .kind = kKindAmount, .index = 20, .length = 9},
//   };
//   constinit std::array g_fields_W2 = JoinFieldDecls(kScreenMarks_W2, kW2Fields);
//
// A field of a numeric kind (1, 10-19) is marked with one "_" more than its
// length: its sign cell. Kinds 7, 8 and 9 are one cell and always upper-case;
// a social security number (kind 4) is eleven cells, "000-00-0000".
// An amount is never negative unless its declaration says it may be
// (`negative`): most lines of the forms hold amounts that cannot be below
// zero (wages, expenses, payments, counts); those that can are a gain or
// loss, an income or loss, or an adjustment the form shows with its sign.
// JoinFieldDecls runs at compile time: a count that differs fails a static
// assertion, any other disagreement fails the constant evaluation at a call
// of FieldDeclDisagreesWithScreen. BuildFieldTable does the same join at run
// time and says in words which field of which screen disagrees and how.
#pragma once
#include <array>
#include <cstddef>

#include "screens/field_engine.h"
#include "screens/field_entry.h"
#include "screens/record_field.h"
#include "screens/screen_table.h"

struct FieldDecl {
  const char* name = "";  // the value's name on the form, for messages
  int kind = kKindText;
  int index = 0;          // numeric kinds: amount index; others: 1-based text offset
  int length = 0;         // cells of the value, without a number's sign cell
  int check = 0;          // check code for the handler's modes 4 and 7, 0 none
  bool enterable = false;
  bool upper = false;
  bool negative = false;  // numeric kinds: the value may be typed below zero
};

// The amount fields most forms declare: nine digits and a sign cell, typed
// by the user (Entered) or computed by the handler (Computed).
constexpr FieldDecl Entered(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = true};
}
constexpr FieldDecl Computed(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9};
}
// An amount the user types that may be below zero (a gain or loss).
constexpr FieldDecl EnteredSigned(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = true,
          .negative = true};
}

// Whether the user types a field or the handler fills it, and whether a
// text is kept in capitals: the makers' parameters say it in words.
enum class Entry : bool { kComputed = false, kTyped = true };
enum class Letters : bool { kAsTyped = false, kUpper = true };

// A text of `length` characters at text position `position` (from 0; the
// declaration's index counts from 1).
constexpr FieldDecl TextAt(const char* name, int position, int length, Entry entry = Entry::kTyped,
                           Letters letters = Letters::kAsTyped) {
  return {.name = name, .kind = kKindText, .index = position + 1, .length = length,
          .enterable = entry == Entry::kTyped, .upper = letters == Letters::kUpper};
}

// The cells of a social security number, "000-00-0000".
constexpr int kSsnLength = 11;

// A social security number at text position `position` (from 0).
constexpr FieldDecl SsnAt(const char* name, int position, Entry entry = Entry::kTyped) {
  return {.name = name, .kind = kKindSsn, .index = position + 1, .length = kSsnLength,
          .enterable = entry == Entry::kTyped};
}

constexpr bool IsNumericKind(int kind) {
  return kind == kKindAmount || (kind >= kKindWholeAmount && kind <= kKindDecimalLast);
}
constexpr bool IsLetterKind(int kind) {
  return kind == kKindCheck || kind == kKindYesNo || kind == kKindTaxpayerSpouse;
}

// What is wrong with one declared field against its mark; nullptr if nothing.
constexpr const char* FieldDeclProblem(const FieldDecl& d, const FieldMark& m) {
  bool known = d.kind == kKindText || d.kind == kKindDate || d.kind == kKindDateOrText ||
               d.kind == kKindSsn || IsLetterKind(d.kind) || IsNumericKind(d.kind);
  if (!known) return "unknown kind";
  if (d.length < 1 || d.length > 127) return "length out of range";
  if (IsLetterKind(d.kind) && d.length != 1) return "a one-letter kind with another length";
  if (d.kind == kKindSsn && d.length != kSsnLength) return "a social security number of another length";
  if (d.negative && !IsNumericKind(d.kind)) return "a sign for a field that is not an amount";
  if (d.length + (IsNumericKind(d.kind) ? 1 : 0) != m.cells) return "marked cells differ";
  bool indexOk = IsNumericKind(d.kind) ? d.index >= 0 && d.index < 1024
                                       : d.index >= 1 && d.index + d.length - 1 <= 1001;
  if (!indexOk) return "index out of range";
  if (d.check < 0 || d.check > 15) return "check code out of range";
  if (m.column > 79 || m.row > 24 || m.column + m.cells > 80) return "mark off the screen";
  return nullptr;
}

// The entry's bit 10: upper-case letters for texts, no negative value for
// amounts.
constexpr FieldEntry JoinFieldDecl(const FieldDecl& d, const FieldMark& m) {
  bool bit10 = IsNumericKind(d.kind) ? !d.negative : d.upper || IsLetterKind(d.kind);
  return MakeFieldEntry(m.column, m.row, d.check, d.index, bit10, d.kind, d.length, d.enterable);
}

// Never defined: a constant evaluation that reaches it names it in the
// compiler's message.
void FieldDeclDisagreesWithScreen(const char* problem);

template <size_t N, size_t M>
consteval std::array<FieldEntry, N> JoinFieldDecls(const std::array<FieldMark, N>& marks,
                                                   const FieldDecl (&decls)[M]) {
  static_assert(N == M, "the declared fields and the screen's field marks differ in count");
  std::array<FieldEntry, N> fields{};
  for (size_t i = 0; i < N; ++i) {
    if (const char* problem = FieldDeclProblem(decls[i], marks[i]))
      FieldDeclDisagreesWithScreen(problem);
    fields[i] = JoinFieldDecl(decls[i], marks[i]);
  }
  return fields;
}

// What is wrong with a declared field against the record source (the
// generated kFields of records/KEY.h); nullptr if nothing. A field the
// source says is entered may be shown computed on a screen; not the reverse.
constexpr const char* FieldDeclRecordProblem(const FieldDecl& d, const RecordField* fields, size_t n) {
  bool amount = IsNumericKind(d.kind);
  int at = amount ? d.index : d.index - 1;
  for (size_t i = 0; i < n; ++i) {
    const RecordField& f = fields[i];
    if (f.amount != amount || f.index != at) continue;
    if (f.kind != d.kind) return "kind differs from the record source";
    if (f.length != d.length) return "length differs from the record source";
    if (d.enterable && !f.entered) return "entered on the screen but computed in the record source";
    return nullptr;
  }
  return "not in the record source";
}

// JoinFieldDecls that also checks every declared field against its record's
// source, at compile time.
template <size_t N, size_t M, size_t R>
consteval std::array<FieldEntry, N> JoinFieldDecls(const std::array<FieldMark, N>& marks,
                                                   const FieldDecl (&decls)[M],
                                                   const RecordField (&record)[R]) {
  for (size_t i = 0; i < M; ++i)
    if (const char* problem = FieldDeclRecordProblem(decls[i], record, R))
      FieldDeclDisagreesWithScreen(problem);
  return JoinFieldDecls(marks, decls);
}

// Fills out[0..n-1] from the declarations and the definition's field marks.
// Returns nullptr when they agree, else a message naming the screen's record
// key template, the field (1-based, and its name) and the disagreement; the
// message lives until the next call. out is written only when they agree.
const char* BuildFieldTable(const ScreenDefinition& definition, const FieldDecl* decls, int n,
                            FieldEntry* out);
