// The menu bar's nine titles and their items. A go-to item names a screen by
// ID; a command item runs a routine.
#include "print/print_engine.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "ui/menu.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_files.h"

namespace {

#define HELP(name, ...) const char* const name[] = {__VA_ARGS__, nullptr}
HELP(kHelp1, "This is information about the program.");
HELP(kHelp2, "Access an existing tax return file, or create and access a new one.",
     "The file name should be typed in without a dot or file extension.",
     "The return you were accessing (if any) will be saved automatically.");
HELP(kHelp3, "Copy the tax return file you are currently accessing to a new file.");
HELP(kHelp4, "Delete the tax return file you are currently accessing.");
HELP(kHelp5, "Exit to the operating system.  To prevent damage to your current",
     "tax return file, always exit before re-booting or powering down.");
HELP(kHelp6, "This is part of Form 1040.  The data items which you cannot",
     "enter directly are either calculated or come from other forms.");
HELP(kHelp7, "This is your payment voucher now required by the IRS.",
     "It will not print unless you are making a payment.");
HELP(kHelp8, "This is a schedule or form which supports", "Form 1040. Fill it in only if you need it.");
HELP(kHelp9, "This is a worksheet.  Fill it in only if you", "need it.  Generally worksheets do not need",
     "to be included with your return to the IRS");
HELP(kHelp10, "The Client Invoice is designed for the paid preparer.");
HELP(kHelp11, "This will print just the form which you are currently displaying.");
HELP(kHelp12, "This will print the complete tax return with forms in the proper order.");
HELP(kHelp13, "If you have a compatible printer, this will print just",
     "Form 1040 in graphic form, which is acceptable to the IRS.");
HELP(kHelp14, "This will print a FILEABLE Form 1040 on almost", "any printer.  This has been approved by the IRS.");
HELP(kHelp15, "This will print just the Form 1040 data, and is for overlays",
     "or for printing directly onto the Official Form 1040.  The",
     "catch is getting the form exactly positioned in your printer.");
HELP(kHelp16, "The default is the Generic printer.  If your printer is",
     "not compatible, you need to make another selection here.");
HELP(kHelp17, "For efficiency's sake, numbers cannot always be carried instantly",
     "from one form to another.  Therefore, a full calculation must be",
     "done before printing.  If you forget, the program will remind you.");
HELP(kHelp18, "This allows you to erase the current record.  A record usually",
     "consists of a page of a form, but may be more or less.  Before",
     "making the erasure, you will be advised of its scope.");
HELP(kHelp19, "Data entered here is printed at the bottom of the back of Form",
     "1040.  This should be filled in only if you are a paid preparer.");
HELP(kHelp20, "This allows you to customize your screen colors, and to",
     "choose the most efficient method of writing to your screen.");
HELP(kHelp21, "This provides a convenient order form.", "Fill in both screens and then print it.");
HELP(kHelp22, "This is an alphabetical index which enables you to go",
     "directly to the data input screen or field based on subject.");
HELP(kHelp23, "You may need more than one instance of certain forms, and",
     "this allows you to select which.  You can also select a",
     "different instance by re-selecting the form via the menu.");
HELP(kHelp24, "In addition to the menu, screens are accessible in sequential",
     "order.  This goes to the next screen in order.  This is equivalent",
     "to pressing the PGDN key or clicking on the \x1f\x1f in the menu bar");
HELP(kHelp25, "In addition to the menu, screens are accessible in sequential",
     "order.  This goes to the previous screen in order, and is equivalent",
     "to pressing the PGUP key or clicking on the \x1e\x1e in the menu bar");
HELP(kHelp26, "This goes back to screens you have just accessed,", "up to the last 3.  This is equivalent to pressing F9.");
#undef HELP

int GoTo(const char* id) { return GotoScreenById(id, &g_screenIndex); }

int AccessReturn(const char* id) {
  g_returnSelected = 0;
  return GoTo(id);
}

int Exit(const char*) {
  g_exitFlag = true;
  return 1;
}

int Manual(const char*) {
  ManualViewer();
  return 0;
}

int Index(const char*) { return SubjectIndex(); }

int AnotherInstance(const char*) {
  if (g_mode0Result == kOpenSeveralInstances) {
    PushKey(kKeyF2);
    return 1;
  }
  ErrorBox("THERE MAY BE ONLY ONE INSTANCE OF THIS FORM");
  return 0;
}

int Erase(const char*) { return EraseRecord(); }

int QueueKey(const char* which) {
  PushKey(which[0] == 'N' ? kKeyPgDn : which[0] == 'P' ? kKeyPgUp : kKeyF9);
  return 1;
}

// Printing. A run reads forms into the screen's record, so the screen is
// entered again afterwards.
int PrintCurrent(const char*) {
  const ScreenEntry& e = g_screens[g_screenIndex];
  return PrintCurrentForm(e.id, e.type, g_returnSelected != 0, g_instanceLetter);
}
int PrintFull(const char*) { return PrintFullReturn(g_returnSelected != 0); }
int PrintGraphic(const char*) { return PrintGraphic1040(g_returnSelected != 0); }
int PrintFileable(const char*) { return PrintFileable1040(g_returnSelected != 0); }
int PrintIrs(const char*) { return PrintIrs1040(g_returnSelected != 0); }
int PrintTheManual(const char*) {
  PrintManual();
  return 0;
}

#define ITEM(arg, action, help, text) {arg, action, help, text, 0, 0}
#define END {nullptr, nullptr, nullptr, nullptr, 0, 0}

MenuItem kAbout[] = {
    ITEM("SIGN", GoTo, kHelp1, "|Sign On Screen"),
    ITEM("DISCL", GoTo, kHelp1, "|Disclaimer"),
    ITEM("SHW", GoTo, kHelp1, "|What is Shareware?"),
    ITEM("LIC", GoTo, kHelp1, "D|istribution of Program"),
    ITEM("SUPP", GoTo, kHelp1, "|Product Support"),
    ITEM("ASP", GoTo, kHelp1, "|ASP Ombudsman"),
    ITEM(nullptr, Manual, kHelp1, "|View Manual on Screen  F1"),
    END,
};
MenuItem kFile[] = {
    ITEM("TPI", AccessReturn, kHelp2, "|Access Return"),
    ITEM("TPI", CopyRet, kHelp3, "|Copy Return"),
    ITEM("TPI", DelRet, kHelp4, "|Delete Return"),
    ITEM(nullptr, Exit, kHelp5, "E|xit"),
    END,
};
MenuItem k1040[] = {
    ITEM("TPI", GoTo, kHelp6, "Taxpayer |Name/address"),
    ITEM("E", GoTo, kHelp6, "|Exemptions"),
    ITEM("I", GoTo, kHelp6, "|Income"),
    ITEM("A", GoTo, kHelp6, "|Adjustments"),
    ITEM("T", GoTo, kHelp6, "|Tax Computation"),
    ITEM("C", GoTo, kHelp6, "|Credits"),
    ITEM("O", GoTo, kHelp6, "|Other Taxes"),
    ITEM("P", GoTo, kHelp6, "|Payments, Refund/Amt Due"),
    ITEM("G", GoTo, kHelp6, "Capital |Gain Tax Worksheet"),
    ITEM("V", GoTo, kHelp7, "Payment |Voucher"),
    END,
};
MenuItem kSched[] = {
    ITEM("AM", GoTo, kHelp8, "Sch |A - Itemized Deductions"),
    ITEM("BI", GoTo, kHelp8, "Sch |B - Interest & Dividend Income"),
    ITEM("CN", GoTo, kHelp8, "Sch |C - Profit or Loss from Business"),
    ITEM("DS", GoTo, kHelp8, "Sch |D - Capital Gains and Losses"),
    ITEM("ER", GoTo, kHelp8, "Sch |E - Supplemental Income and Loss"),
    ITEM("FN", GoTo, kHelp8, "Sch |F - Profit or Loss from Farming"),
    ITEM("RQ", GoTo, kHelp8, "Sch |R - Credit for Elderly/Disabled"),
    ITEM("SE", GoTo, kHelp8, "Sch |SE - Self-Employment Tax"),
    END,
};
MenuItem kForms[] = {
    ITEM("2106", GoTo, kHelp8, "2106 - |Employee Business Expense"),
    ITEM("2119", GoTo, kHelp8, "2119 - Sale/Exchange of |Residence"),
    ITEM("2210", GoTo, kHelp8, "2210 - |Underpmt of Estimated Tax"),
    ITEM("2441", GoTo, kHelp8, "2441 - |Child/Dependent Care Exp"),
    ITEM("3903", GoTo, kHelp8, "3903 - |Moving Expenses"),
    ITEM("4137", GoTo, kHelp8, "4137 - SS Tax on Unreported |Tips"),
    ITEM("4562", GoTo, kHelp8, "4562 - |Depreciation and Amortization"),
    ITEM("6251", GoTo, kHelp8, "6251 - |Alternative Minimum Tax"),
    ITEM("8606", GoTo, kHelp8, "8606 - Nondeductible |IRA Contrib"),
    ITEM("8615", GoTo, kHelp8, "8615 - Under Age 1|4 Investmt Income"),
    ITEM("8829", GoTo, kHelp8, "8829 - Business Use of |Home"),
    END,
};
MenuItem kWorksh[] = {
    ITEM("W2", GoTo, kHelp9, "|W-2 Forms"),
    ITEM("OI", GoTo, kHelp9, "|Other Income"),
    ITEM("EIC", GoTo, kHelp9, "|Earned Income Credit"),
    ITEM("WP", GoTo, kHelp9, "|Pensions & Annuities"),
    ITEM("WS", GoTo, kHelp9, "|Social Security"),
    ITEM("WI", GoTo, kHelp9, "|IRA's"),
    ITEM("EST", GoTo, kHelp9, "Estimated |Tax Worksheet"),
    ITEM("SS", GoTo, kHelp9, "S|upplemental Schedules"),
    ITEM("INV", GoTo, kHelp10, "|Client Invoice"),
    END,
};
MenuItem kPrint[] = {
    ITEM(nullptr, PrintCurrent, kHelp11, "|Current Form Only      F4"),
    ITEM(nullptr, PrintFull, kHelp12, "|Full Tax Return"),
    ITEM(nullptr, PrintGraphic, kHelp13, "|Graphic Form 1040"),
    ITEM(nullptr, PrintFileable, kHelp14, "Fileable |Non-graphic 1040"),
    ITEM(nullptr, PrintIrs, kHelp15, "|IRS Form 1040"),
    ITEM("PRSU", GoTo, kHelp16, "Printer |Setup"),
    ITEM(nullptr, PrintTheManual, kHelp1, "Print |Manual"),
    END,
};
MenuItem kOther[] = {
    ITEM("CALC", GoTo, kHelp17, "|Complete Calculation"),
    ITEM(nullptr, Erase, kHelp18, "|Erase Current Record  F3"),
    ITEM("PREP", GoTo, kHelp19, "|Preparer Setup"),
    ITEM("COLOR", GoTo, kHelp20, "|Screen Color Setup"),
    ITEM("ORDER", GoTo, kHelp21, "|Order Blank"),
    END,
};
MenuItem kGo[] = {
    ITEM(nullptr, Index, kHelp22, "|Subject Index             F8"),
    ITEM(nullptr, AnotherInstance, kHelp23, "|Another Instance of Form  F2"),
    ITEM("N", QueueKey, kHelp24, "|Next Screen             PGDN"),
    ITEM("P", QueueKey, kHelp25, "|Previous Screen         PGUP"),
    ITEM("B", QueueKey, kHelp26, "|Back                      F9"),
    END,
};
#undef ITEM
#undef END

MenuTitle kTitles[] = {
    {kAbout, "|About", 0, 0, 0, 0, 0},   {kFile, "|File", 0, 0, 0, 0, 0},
    {k1040, "|1040", 0, 0, 0, 0, 0},     {kSched, "|Sched", 0, 0, 0, 0, 0},
    {kForms, "fo|Rms", 0, 0, 0, 0, 0},   {kWorksh, "|Worksh", 0, 0, 0, 0, 0},
    {kPrint, "|Print", 0, 0, 0, 0, 0},   {kOther, "|Other", 0, 0, 0, 0, 0},
    {kGo, "|Go", 0, 0, 0, 0, 0},         {nullptr, nullptr, 0, 0, 0, 0, 0},
};

}  // namespace

void InstallMenu() { SetMenuTitles(kTitles); }
