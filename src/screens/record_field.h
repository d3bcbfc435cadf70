// One field of a record as its record source (data/records/KEY.rec) states
// it: an amount field by number or a text by position, with its name, kind,
// size, whether the user types it, the label a reader sees and its form
// line. recordgen turns each source into a constexpr table of these, which
// the field declarations of the screens are checked against at compile time
// and which qf95 reads for labels and lines.
#pragma once

struct RecordField {
  bool amount = false;  // an amount field; otherwise a text
  int index = 0;        // amount number, or text position from 0
  int length = 0;       // amount: digits shown; text: characters
  int kind = 0;         // the field engine's kind (kKindAmount, kKindText, ...)
  bool entered = false; // typed by the user on some screen
  const char* name = "";
  const char* label = "";
  const char* line = "";  // the form line, "" where the label names none
};

// A record source as a whole.
struct RecordSource {
  const char* key;   // five characters, blank-padded
  int values;        // number of amount fields
  int textSize;      // size of the text area, its final zero included
  const char* instances;  // "blank", "letter", "blank_or_letter", "taxpayer_spouse"
  const RecordField* fields;
  int fieldCount;
};
