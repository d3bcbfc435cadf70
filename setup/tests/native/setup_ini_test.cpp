// SETUP.INI read into the lists: defaults, order of sections and keys, limits
// and the values that are refused before anything is copied.
#include <gtest/gtest.h>

#include "setup_ini.h"

namespace setup {
namespace {

bool Read(const std::string& text, SetupConfig& config, std::string& error) {
  ProfileText profile(text);
  return ReadSetupIni(profile.Source(), config, error);
}

TEST(SetupIni, EmptyFileGivesTheDefaults) {
  SetupConfig config;
  std::string error;
  ASSERT_TRUE(Read("", config, error)) << error;
  EXPECT_EQ(config.name, "Setup");
  EXPECT_EQ(config.spaceRequired, 1000000);
  EXPECT_EQ(config.directory, "C:");
  EXPECT_EQ(config.group, "Setup");
  EXPECT_EQ(config.readMe, "NOREADME");
  EXPECT_TRUE(config.files.empty());
  EXPECT_TRUE(config.items.empty());
  EXPECT_TRUE(config.associations.empty());
}

TEST(SetupIni, ApplicationValuesCaseInsensitiveCutAndTrimmed) {
  SetupConfig config;
  std::string error;
  ASSERT_TRUE(Read("[application]\n"
                   "NAME = " + std::string(70, 'n') + "\n"
                   "spacerequired=12345\n"
                   "Directory=C:\\QFIL95\\\\\n"
                   "ReadMe=\"README.TXT\"\n",
                   config, error))
      << error;
  EXPECT_EQ(config.name, std::string(64, 'n'));
  EXPECT_EQ(config.group, std::string(40, 'n'));  // defaults to the name, cut to 40
  EXPECT_EQ(config.spaceRequired, 12345);
  EXPECT_EQ(config.directory, "C:\\QFIL95\\");  // only one backslash dropped
  EXPECT_EQ(config.readMe, "README.TXT");
}

TEST(SetupIni, FilesInSectionOrderWithKinds) {
  SetupConfig config;
  std::string error;
  ASSERT_TRUE(Read("[Directories]\nDATA\\=x\nFORMS=x\n"
                   "[Dir-FORMS]\nF.LAY=Layouts,2,y\n"
                   "[Windows]\nW.INI=Profile,1,n\n"
                   "[Dir-Main]\nQFIL95.EX_=Program,,1,,,D\nQFIL95.MAN=Manual,1,V,extra\n"
                   "[System]\nS.DLL=Library,3,p\n"
                   "[Dir-DATA]\nTOPTN.DAT=Options,1,Y\n",
                   config, error))
      << error;
  ASSERT_EQ(config.directories, (std::vector<std::string>{"DATA", "FORMS"}));
  struct Want { const char* name; const char* description; char mode; int disk; int kind; };
  const Want want[] = {
      {"QFIL95.EX_", "Program", 'D', 1, kInstallDirectory},
      {"QFIL95.MAN", "Manual", 'V', 1, kInstallDirectory},
      {"S.DLL", "Library", 'P', 3, kSystemDirectory},
      {"W.INI", "Profile", 'N', 1, kWindowsDirectory},
      {"TOPTN.DAT", "Options", 'Y', 1, kFirstSubdirectory + 0},
      {"F.LAY", "Layouts", 'Y', 2, kFirstSubdirectory + 1},
  };
  ASSERT_EQ(config.files.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(config.files[i].name, want[i].name);
    EXPECT_EQ(config.files[i].description, want[i].description);
    EXPECT_EQ(config.files[i].mode, want[i].mode);
    EXPECT_EQ(config.files[i].disk, want[i].disk);
    EXPECT_EQ(config.files[i].kind, want[i].kind);
  }
}

TEST(SetupIni, IconsAndAssociations) {
  SetupConfig config;
  std::string error;
  ASSERT_TRUE(Read("[Icons]\nQFIL95.EXE=QuickFile 1995, Q.ICO\nREAD.EXE=Read me\n"
                   "[Associations]\nT95=QFIL95.EXE\n",
                   config, error))
      << error;
  ASSERT_EQ(config.items.size(), 2u);
  EXPECT_EQ(config.items[0].program, "QFIL95.EXE");
  EXPECT_EQ(config.items[0].title, "QuickFile 1995");
  EXPECT_EQ(config.items[0].icon, "Q.ICO");
  EXPECT_EQ(config.items[1].icon, "");
  ASSERT_EQ(config.associations.size(), 1u);
  EXPECT_EQ(config.associations[0].extension, "T95");
  EXPECT_EQ(config.associations[0].program, "QFIL95.EXE");
}

// Each refused file names the section and the key in its message.
TEST(SetupIni, RefusedValuesNameSectionAndKey) {
  struct Case { const char* text; const char* section; const char* key; };
  const Case cases[] = {
      {"[Dir-Main]\nA.EXE=Program,1\n", "Dir-Main", "A.EXE"},
      {"[System]\nB.DLL=Library,,,\n", "System", "B.DLL"},
      {"[Dir-Main]\nLONGFILENAME.EXE=Program,1,Y\n", "Dir-Main", "LONGFILENAME.EXE"},
      {"[Dir-Main]\nA.EXE=A description that runs past forty characters,1,Y\n", "Dir-Main", "A.EXE"},
      {"[Directories]\nSUBDIRECTORY1=x\n", "Directories", "SUBDIRECTORY1"},
      {"[Directories]\n..=x\n", "Directories", ".."},
      {"[Associations]\nT951=QFIL95.EXE\n", "Associations", "T951"},
      {"[Associations]\nT95=AVERYLONGPROGRAM.EXE\n", "Associations", "T95"},
      {"[Icons]\nQ.EXE=Say \"hi\"\n", "Icons", "Q.EXE"},
      {"[Application]\nGroup Description=The \"best\"\n", "Application", "Group Description"},
      {"[Directories]\nDATA=x\n[Dir-DATA]\nX.DAT=Data,1\n", "Dir-DATA", "X.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetupConfig config;
    std::string error;
    EXPECT_FALSE(Read(c.text, config, error));
    EXPECT_NE(error.find(std::string("section \"") + c.section + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("key \"") + c.key + "\""), std::string::npos) << error;
  }
}

TEST(SetupIni, LimitsAreInclusive) {
  SetupConfig config;
  std::string error;
  EXPECT_TRUE(Read("[Directories]\nSUBDIRECT.OR\\=x\n[Associations]\nT95=ABCDEFGHIJK.EXE\n"
                   "[Dir-Main]\nABCDEFGH.EXE=" + std::string(40, 'd') + ",1,Y\n",
                   config, error))
      << error;
  EXPECT_EQ(config.directories[0], "SUBDIRECT.OR");
}

}  // namespace
}  // namespace setup
