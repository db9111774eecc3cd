#pragma once

#include "library/kit/sayfa.tabani.h"
#include "library/rapor/rapor.kit.h"

#include <QPointer>

class QLabel;
class QStackedWidget;
class QVBoxLayout;
class RaporTablo;

// The frame of a report page on the kit's page base. Above: the report header and what the page
// puts under it (filters, summary, note, section selector). Below: the report table, or in its
// place a progress indicator while a load runs and a centred text (a failed load). Earlier
// figures stay on screen while a reload runs; only the table's place shows the progress.
//
// Names: "raporUst" (the upper part), "raporGovde" with "raporYukleniyor" and "raporGovdeMetni".
class RaporSayfasi : public SayfaTabani {
    Q_OBJECT
public:
    RaporSayfasi(const QString& baslik, RaporBaslikAyarlari ayarlar, QWidget* parent = nullptr);

    [[nodiscard]] RaporBaslik* raporBasligi() const { return baslik_; }
    // The page's rows under the header, in the order they are added.
    [[nodiscard]] QVBoxLayout* ustAlan() const { return ustDuzeni_; }
    [[nodiscard]] RaporTablo* tablo() const { return tablo_; }

    enum class Govde { Tablo, Yukleniyor, Metin };
    void govdeGoster(Govde g, const QString& metin = {});
    [[nodiscard]] Govde govde() const { return govde_; }
    // What takes the keyboard when the page opens: the header's refresh button unless the page
    // names another (its search box, so typing searches at once).
    void setIlkOdak(QWidget* w) { ilkOdak_ = w; }

protected:
    QWidget* ilkOdak() const override;
    void showEvent(QShowEvent* e) override;

private:
    void sekmeSirasiniKur();

    RaporBaslik* baslik_;
    QWidget* ust_;
    QVBoxLayout* ustDuzeni_;
    QStackedWidget* govdeYigini_;
    RaporTablo* tablo_;
    QWidget* yukleniyor_;
    QLabel* govdeMetni_;
    Govde govde_ = Govde::Tablo;
    QPointer<QWidget> ilkOdak_;
};
