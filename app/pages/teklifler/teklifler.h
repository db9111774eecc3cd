#pragma once

#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.teklif.h"

class QToolButton;
class QPushButton;

// The company's quotes and proforma invoices, highest id first. A tap opens a card into its
// actions: edit, turn into a sales invoice, copy, history, spreadsheet, print, PDF, preview.
// Writing actions appear only for users who may write quotes (and invoices, for the conversion).
class Teklifler : public ListeSayfasi<EntTeklif> {
    Q_OBJECT
public:
    explicit Teklifler(QWidget* parent = nullptr);

    [[nodiscard]] static KartGorunumu kart(const EntTeklif& t);
    // The list's order: highest id first (none counts as 0).
    static void sirala(QList<EntTeklif>& l);
    // A print, save or preview runs: the list gives way to a progress circle.
    [[nodiscard]] bool mesgul() const { return mesgul_; }

    Kit::Gorev yonetimDialog(std::optional<EntTeklif> teklif, bool teklifKopyalama = false);
    Kit::Gorev kopyala(EntTeklif teklif);
    Kit::Gorev faturayaDonustur(EntTeklif teklif);
    Kit::Gorev logGoster(EntTeklif teklif);
    Kit::Gorev excelAktar(EntTeklif teklif);
    Kit::Gorev listeExcel();
    Kit::Gorev yazdir(EntTeklif teklif, bool onizleme = false, bool pdfKaydet = false);

private:
    QWidget* panel(const EntTeklif& t, QWidget* ust);
    static QCoro::Task<ListeYaniti<EntTeklif>> verileriGetir(QString aranan);

    bool mesgul_ = false;
    QPushButton* yeni_ = nullptr;
};
