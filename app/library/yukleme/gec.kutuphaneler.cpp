// The spreadsheet writer and the zip reader (and the crypto library both bring) are opened at
// the first spreadsheet, not at start: linked normally, they were loaded and relocated before
// the login page, some 4,300 symbol look-ups for a screen that never uses them. Each function
// the app calls is defined here and forwards to the library's own, looked up once. Their
// sonames come from the build (cmake: VELOR_XLSXWRITER_KUTUPHANESI, VELOR_LIBZIP_KUTUPHANESI).
#include <xlsxwriter.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

void* ac(const char* ad)
{
    void* kutuphane = dlopen(ad, RTLD_NOW | RTLD_LOCAL);
    if (!kutuphane) {
        // Linked normally, the program would not have started without it.
        std::fprintf(stderr, "Velor Dervo: %s açılamadı: %s\n", ad, dlerror());
        std::abort();
    }
    return kutuphane;
}

void* xlsxwriter()
{
    static void* const kutuphane = ac(VELOR_XLSXWRITER_KUTUPHANESI);
    return kutuphane;
}

void* libzip()
{
    static void* const kutuphane = ac(VELOR_LIBZIP_KUTUPHANESI);
    return kutuphane;
}

void* sembol(void* kutuphane, const char* ad)
{
    void* s = dlsym(kutuphane, ad);
    if (!s) {
        std::fprintf(stderr, "Velor Dervo: %s bulunamadı: %s\n", ad, dlerror());
        std::abort();
    }
    return s;
}

}  // namespace

#define VELOR_GEC(kutuphane, donus, ad, parametreler, argumanlar)                                     \
    extern "C" donus ad parametreler                                                                  \
    {                                                                                                 \
        static const auto gercek = reinterpret_cast<decltype(&ad)>(sembol(kutuphane(), #ad));       \
        return gercek argumanlar;                                                                     \
    }

VELOR_GEC(xlsxwriter, lxw_workbook*, workbook_new, (const char* a), (a))
VELOR_GEC(xlsxwriter, lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* a, const char* b), (a, b))
VELOR_GEC(xlsxwriter, lxw_format*, workbook_add_format, (lxw_workbook* a), (a))
VELOR_GEC(xlsxwriter, lxw_error, workbook_close, (lxw_workbook* a), (a))
VELOR_GEC(xlsxwriter, void, format_set_align, (lxw_format* a, uint8_t b), (a, b))
VELOR_GEC(xlsxwriter, void, format_set_bg_color, (lxw_format* a, lxw_color_t b), (a, b))
VELOR_GEC(xlsxwriter, void, format_set_bold, (lxw_format* a), (a))
VELOR_GEC(xlsxwriter, void, format_set_font_color, (lxw_format* a, lxw_color_t b), (a, b))
VELOR_GEC(xlsxwriter, void, format_set_font_size, (lxw_format* a, double b), (a, b))
VELOR_GEC(xlsxwriter, void, format_set_pattern, (lxw_format* a, uint8_t b), (a, b))
VELOR_GEC(xlsxwriter, lxw_error, worksheet_set_column,
          (lxw_worksheet* a, lxw_col_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
VELOR_GEC(xlsxwriter, void, worksheet_set_default_row, (lxw_worksheet* a, double b, uint8_t c), (a, b, c))
VELOR_GEC(xlsxwriter, lxw_error, worksheet_write_number,
          (lxw_worksheet* a, lxw_row_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
VELOR_GEC(xlsxwriter, lxw_error, worksheet_write_string,
          (lxw_worksheet* a, lxw_row_t b, lxw_col_t c, const char* d, lxw_format* e), (a, b, c, d, e))

VELOR_GEC(libzip, zip_source_t*, zip_source_buffer_create, (const void* a, zip_uint64_t b, int c, zip_error_t* d),
          (a, b, c, d))
VELOR_GEC(libzip, void, zip_source_free, (zip_source_t* a), (a))
VELOR_GEC(libzip, zip_t*, zip_open_from_source, (zip_source_t* a, int b, zip_error_t* c), (a, b, c))
VELOR_GEC(libzip, void, zip_discard, (zip_t* a), (a))
VELOR_GEC(libzip, void, zip_error_init, (zip_error_t* a), (a))
VELOR_GEC(libzip, void, zip_error_fini, (zip_error_t* a), (a))
VELOR_GEC(libzip, zip_int64_t, zip_get_num_entries, (zip_t* a, zip_flags_t b), (a, b))
VELOR_GEC(libzip, zip_int64_t, zip_name_locate, (zip_t* a, const char* b, zip_flags_t c), (a, b, c))
VELOR_GEC(libzip, void, zip_stat_init, (zip_stat_t* a), (a))
VELOR_GEC(libzip, int, zip_stat_index, (zip_t* a, zip_uint64_t b, zip_flags_t c, zip_stat_t* d), (a, b, c, d))
VELOR_GEC(libzip, zip_file_t*, zip_fopen_index, (zip_t* a, zip_uint64_t b, zip_flags_t c), (a, b, c))
VELOR_GEC(libzip, zip_int64_t, zip_fread, (zip_file_t* a, void* b, zip_uint64_t c), (a, b, c))
VELOR_GEC(libzip, int, zip_fclose, (zip_file_t* a), (a))
