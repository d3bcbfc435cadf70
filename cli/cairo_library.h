// cairo, loaded when qf95 first draws a page (print --pdf, --png). Most qf95
// commands never draw, and bringing in cairo with the libraries it needs at
// start-up was most of the time a single qf95 process took.
#pragma once
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

// The routines qf95 draws with, each named once here.
#define QFIL_CAIRO_ROUTINES(X)                                                                                \
  X(create) X(destroy) X(set_source_rgb) X(set_font_face) X(set_font_size) X(ft_font_face_create_for_ft_face) \
  X(font_face_destroy) X(rectangle) X(fill) X(paint) X(scale) X(move_to) X(show_text) X(show_glyphs)          \
  X(pdf_surface_create) X(image_surface_create) X(surface_status) X(surface_show_page) X(surface_finish)      \
  X(surface_write_to_png) X(surface_destroy)

struct CairoLibrary {
#define QFIL_CAIRO_MEMBER(name) decltype(&cairo_##name) name = nullptr;
  QFIL_CAIRO_ROUTINES(QFIL_CAIRO_MEMBER)
#undef QFIL_CAIRO_MEMBER
};

// The library, loaded on the first call; nullptr, with the reason in
// `error`, when it is not installed or lacks a routine.
const CairoLibrary* LoadCairo(std::string* error);
