// Stands in for the graphic renderer until it is built: no graphic run can
// begin, so the engine prints the plain text pages instead.
#include "print/print_state.h"

bool GraphicOutputReady() { return false; }
bool BeginGraphicRun(GraphicsKind) { return false; }
void BeginGraphicPage(int) {}
void RenderGraphicLine(const char*) {}
void EndGraphicPage() {}
void AbortGraphicPage() {}
void EndGraphicRun() {}
