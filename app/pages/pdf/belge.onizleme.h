#pragma once

#include "library/belgeler/belge.tasarim.h"
#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"

#include <QByteArray>
#include <QMap>
#include <QCoro/QCoroTask>

class DaireselGosterge;
class QPushButton;

// A document's PDF with one chip per design. Each design is built at most once while the preview
// is open; only one at a time, the chips disabled meanwhile. A failed build keeps the design shown.
class BelgeOnizleme : public SayfaTabani {
    Q_OBJECT
public:
    BelgeOnizleme(const QString& baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar, QString anahtar,
                  BelgeTasarim::Olusturucu olustur, int ilkTasarim, QByteArray ilkPdf, QWidget* parent = nullptr);

    // Builds the remembered design (the first of the set when the stored one is not in it) and
    // shows the preview as a dialog page until it closes; no page when that build failed.
    static QCoro::Task<void> ac(QString anahtar, QString baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar,
                                BelgeTasarim::Olusturucu olustur);

    [[nodiscard]] int secili() const { return secili_; }
    [[nodiscard]] bool hazirlaniyor() const { return hazirlaniyor_; }

protected:
    QWidget* ilkOdak() const override;

private:
    Kit::Gorev tasarimSec(int tasarim);
    void goster();
    void cipleriGuncelle();

    QString dosyaAdi_;
    BelgeTasarim::Tasarimlar tasarimlar_;
    QString anahtar_;
    BelgeTasarim::Olusturucu olustur_;
    int secili_;
    QMap<int, QByteArray> onbellek_;
    bool hazirlaniyor_ = false;

    QMap<int, QPushButton*> cipler_;
    DaireselGosterge* gosterge_ = nullptr;
    QWidget* gorunum_ = nullptr;  // the PDF module's view; null when the module could not be opened
};
