// A clean return for each forms test: taxpayer, screen and work records
// cleared and marked read, the screen record current, filing status Single.
// FileFormsTest also opens a fresh return file in a temporary directory,
// with the fatal I/O report turned into an exception.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "storage/block_file.h"
#include "storage/io_error.h"
#include "storage/record.h"

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (RecordDescriptor* d : {&g_taxpayerRecord, &g_screenRecord, &g_workRecord, &g_workRecord2}) {
      ClearRecord(d);
      d->read = true;
    }
    MakeCurrent(nullptr);
    Summary(summary::kFilingStatus) = 1;
    SetFilingStatusFlags();
  }
  void TearDown() override { MakeCurrent(nullptr); }

  static void SetStatus(int status) {
    Summary(summary::kFilingStatus) = status;
    SetFilingStatusFlags();
  }
};

struct FatalIo {
  std::string text;
};

class FileFormsTest : public FormsTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_forms_XXXXXX";
    dir_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    SetIoErrorHook([](const char* text) { throw FatalIo{text}; });
    ASSERT_EQ(blkOpen("TEST.T95", 1), 1);
    FormsTest::SetUp();
  }
  void TearDown() override {
    FormsTest::TearDown();
    blkClose();
    SetIoErrorHook(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  std::string dir_;
  std::filesystem::path previous_;
};
