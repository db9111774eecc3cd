#pragma once

#include "library/kit/sayfa.tabani.h"
#include "library/rapor/rapor.kit.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class RaporTablo;

// The frame of a report page on the kit's page base. Above: the report header and what the page
// puts under it (filters, summary, note, section selector), in a part that scrolls by itself
// once it would take more than about half the page. Below: the report table, or in its place a
// progress indicator while a load runs and a centred text (a failed load). Earlier figures stay
// on screen while a reload runs; only the table's place shows the progress.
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

protected:
    QWidget* ilkOdak() const override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ustYuksekliginiKur();

    RaporBaslik* baslik_;
    QScrollArea* ustKaydirma_;
    QWidget* ust_;
    QVBoxLayout* ustDuzeni_;
    QStackedWidget* govdeYigini_;
    RaporTablo* tablo_;
    QWidget* yukleniyor_;
    QLabel* govdeMetni_;
    Govde govde_ = Govde::Tablo;
};
