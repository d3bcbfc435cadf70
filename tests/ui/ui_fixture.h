// A fresh headless machine for each test of the user-interface layer: the
// screen set up as at start-up, a mouse present, no click routines, and a
// script that throws ScriptExhausted when the code waits for a key that the
// test did not feed.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "ui/terminal.h"
#include "ui/windows.h"

struct ScriptExhausted {};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { throw ScriptExhausted{}; });
    g_mouseOff = false;
    g_blackAndWhite = false;
    InitScreen();
    InitMouse();
    ApplyDisplayOptions(DisplayOptions{});
    g_attribute = 7;
    SetClickRoutine(nullptr);
    SetFieldClickRoutine(nullptr);
    SetMenuClickRoutine(nullptr);
    SetLegendClickRoutine(LegendClick);
    CloseHelpWindow();
    MessageLine("");
  }

  static std::string Row(int row) { return plat::ScreenRow(row); }
  static std::string Text(int column, int row, int count) { return Row(row).substr(column, count); }
  static uint8_t Char(int column, int row) { return static_cast<uint8_t>(Row(row)[column]); }
  static uint8_t Attr(int column, int row) { return plat::ScreenAttr(column, row); }
  static void Cursor(int* column, int* row) { plat::BiosGetCursor(column, row, nullptr); }
  static uint16_t CursorShape() {
    uint16_t shape = 0;
    plat::BiosGetCursor(nullptr, nullptr, &shape);
    return shape;
  }
  static void UseMethod(char method) {
    DisplayOptions options;
    options.outputMethod = method;
    ApplyDisplayOptions(options);
  }
};
