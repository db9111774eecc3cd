#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

// One workbook with one sheet, on the spreadsheet library, encoded to bytes at the end. The
// library stays out of this header; every call into it runs with the C numeric locale, since it
// prints numbers with printf and a Turkish LC_NUMERIC would write "1234,5" into the file.
class ExcelKitap {
public:
    enum class Stil { Yok, TabloBaslik, Baslik, Etiket };

    explicit ExcelKitap(const QString& sayfaAdi);
    ~ExcelKitap();
    ExcelKitap(const ExcelKitap&) = delete;
    ExcelKitap& operator=(const ExcelKitap&) = delete;

    // False when the workbook or its sheet could not be made (for example an invalid sheet name).
    [[nodiscard]] bool hazir() const;

    // A number cell for numbers, otherwise a text cell of the value's text form. An empty text
    // leaves the cell empty (the library writes no empty strings), styled when a style is given.
    void yaz(int sutun, int satir, const QVariant& deger, Stil stil = Stil::Yok);
    void metinYaz(int sutun, int satir, const QString& metin, Stil stil = Stil::Yok);
    void sayiYaz(int sutun, int satir, double sayi, Stil stil = Stil::Yok);
    void genislikVer(int sutun, double genislik);

    // Encodes the workbook; empty when the library reports a failure. Call once.
    [[nodiscard]] QByteArray bitir();

    // The new sheet's look when nothing else is given.
    static constexpr double varsayilanGenislik = 14.43;
    static constexpr double varsayilanSatirYuksekligi = 15.75;

    [[nodiscard]] static bool sayiMi(const QVariant& deger);

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};
