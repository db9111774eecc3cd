/*
 * Builds a one-sheet workbook with libxlsxwriter in a temporary file and reads the finished bytes
 * back. The constructor makes file, workbook and sheet in that order and stops at the first
 * failure, so the sheet pointer alone tells whether all went well. Cells go to the library at
 * once, while column widths are collected and applied in bitir. Closing the workbook there writes
 * the file and ends the object's use: later cell writes are ignored.
 */
#include "library/belgeler/excel.kitap.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>

namespace {

// Switches this thread to the C numeric locale for its lifetime (uselocale leaves the rest of
// the process alone).
class CSayiYereli {
public:
    CSayiYereli()
    {
        // Made once and kept for the life of the process, as any thread may have it in use. It
        // copies the global locale and replaces only the numeric part; if that fails, the thread's
        // locale is left alone.
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
        if (c) onceki_ = uselocale(c);
    }
    ~CSayiYereli()
    {
        if (onceki_) uselocale(onceki_);
    }
    CSayiYereli(const CSayiYereli&) = delete;
    CSayiYereli& operator=(const CSayiYereli&) = delete;

private:
    locale_t onceki_ = nullptr;
};

}  // namespace

// kitap owns the sheet and the formats, so those pointers die with workbook_close. The temporary
// file is deleted when dosya is destroyed.
struct ExcelKitap::Ic {
    QTemporaryFile dosya;
    QByteArray yol;
    lxw_workbook* kitap = nullptr;
    lxw_worksheet* sayfa = nullptr;
    lxw_format* tabloBaslik = nullptr;
    lxw_format* baslik = nullptr;
    lxw_format* etiket = nullptr;
    // Sorted by column, which the gap filling in bitir relies on.
    QMap<int, double> genislikler;
    bool bitti = false;

    lxw_format* bicim(Stil s) const
    {
        switch (s) {
        case Stil::TabloBaslik: return tabloBaslik;
        case Stil::Baslik: return baslik;
        case Stil::Etiket: return etiket;
        case Stil::Yok: break;
        }
        // A null format is the library's way of saying unformatted.
        return nullptr;
    }
};

ExcelKitap::ExcelKitap(const QString& sayfaAdi) : ic_(std::make_unique<Ic>())
{
    CSayiYereli yerel;
    // The library writes to a file by name; a private temporary file gives us the bytes.
    ic_->dosya.setFileTemplate(QDir::tempPath() + QStringLiteral("/velor-excel-XXXXXX.xlsx"));
    if (!ic_->dosya.open()) return;
    // The final name exists only after open has filled in the XXXXXX. Closing then keeps the file
    // on disk for the library to write by name.
    ic_->yol = QFile::encodeName(ic_->dosya.fileName());
    ic_->dosya.close();
    ic_->kitap = workbook_new(ic_->yol.constData());
    if (!ic_->kitap) return;
    ic_->sayfa = workbook_add_worksheet(ic_->kitap, sayfaAdi.toUtf8().constData());
    // kitap stays set here, so the destructor still closes and frees it.
    if (!ic_->sayfa) return;
    worksheet_set_default_row(ic_->sayfa, varsayilanSatirYuksekligi, LXW_FALSE);

    ic_->tabloBaslik = workbook_add_format(ic_->kitap);
    format_set_bold(ic_->tabloBaslik);
    format_set_font_color(ic_->tabloBaslik, 0xFFFFFF);
    format_set_pattern(ic_->tabloBaslik, LXW_PATTERN_SOLID);
    format_set_bg_color(ic_->tabloBaslik, 0x1A237E);
    format_set_align(ic_->tabloBaslik, LXW_ALIGN_CENTER);

    ic_->baslik = workbook_add_format(ic_->kitap);
    format_set_bold(ic_->baslik);
    format_set_font_size(ic_->baslik, 14);

    ic_->etiket = workbook_add_format(ic_->kitap);
    format_set_bold(ic_->etiket);
}

ExcelKitap::~ExcelKitap()
{
    if (ic_->kitap && !ic_->bitti) {
        CSayiYereli yerel;
        workbook_close(ic_->kitap);  // frees it; the half-made file goes with the temporary
    }
}

bool ExcelKitap::hazir() const
{
    return ic_->sayfa != nullptr && !ic_->bitti;
}

// Booleans and numeric strings are not numbers here: true is written as text, and a code such as
// "007" keeps its zeros.
bool ExcelKitap::sayiMi(const QVariant& deger)
{
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

void ExcelKitap::yaz(int sutun, int satir, const QVariant& deger, Stil stil)
{
    if (sayiMi(deger))
        sayiYaz(sutun, satir, deger.toDouble(), stil);
    else
        metinYaz(sutun, satir, deger.isNull() ? QString() : deger.toString(), stil);
}

void ExcelKitap::metinYaz(int sutun, int satir, const QString& metin, Stil stil)
{
    // A negative index would wrap to a huge one in the library's unsigned row and column types.
    if (!hazir() || sutun < 0 || satir < 0) return;
    CSayiYereli yerel;
    const QByteArray utf8 = metin.toUtf8();
    worksheet_write_string(ic_->sayfa, lxw_row_t(satir), lxw_col_t(sutun), utf8.constData(), ic_->bicim(stil));
}

void ExcelKitap::sayiYaz(int sutun, int satir, double sayi, Stil stil)
{
    if (!hazir() || sutun < 0 || satir < 0) return;
    CSayiYereli yerel;
    worksheet_write_number(ic_->sayfa, lxw_row_t(satir), lxw_col_t(sutun), sayi, ic_->bicim(stil));
}

void ExcelKitap::genislikVer(int sutun, double genislik)
{
    if (sutun < 0 || sutun >= LXW_COL_MAX || genislik < 0) return;
    // A second width for the same column replaces the first.
    ic_->genislikler[sutun] = genislik;
}

QByteArray ExcelKitap::bitir()
{
    if (!hazir()) return {};
    CSayiYereli yerel;
    // Column ranges must not overlap, so the default width fills the gaps between given ones.
    int sonraki = 0;
    // With widths for columns 0 and 3, the default goes to 1 to 2 and then to 4 up to the last
    // column. Neighbouring columns give ilk > son, so no range is set between them.
    auto varsayilan = [this](int ilk, int son) {
        if (ilk <= son) worksheet_set_column(ic_->sayfa, lxw_col_t(ilk), lxw_col_t(son), varsayilanGenislik, nullptr);
    };
    for (auto it = ic_->genislikler.cbegin(); it != ic_->genislikler.cend(); ++it) {
        varsayilan(sonraki, it.key() - 1);
        worksheet_set_column(ic_->sayfa, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
        sonraki = it.key() + 1;
    }
    varsayilan(sonraki, LXW_COL_MAX - 1);

    ic_->bitti = true;
    const lxw_error hata = workbook_close(ic_->kitap);
    // workbook_close frees the workbook even when it reports an error, so the pointer is dropped
    // before the result is looked at.
    ic_->kitap = nullptr;
    if (hata != LXW_NO_ERROR) return {};
    QFile f(ic_->dosya.fileName());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
