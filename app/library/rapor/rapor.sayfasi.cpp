#include "library/rapor/rapor.sayfasi.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/rapor/rapor.tablo.h"
#include "library/theme/tema.metin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

RaporSayfasi::RaporSayfasi(const QString& baslik, RaporBaslikAyarlari ayarlar, QWidget* parent)
    : SayfaTabani(baslik, parent), baslik_(new RaporBaslik(std::move(ayarlar))), ustKaydirma_(new QScrollArea),
      ust_(new QWidget), ustDuzeni_(new QVBoxLayout), govdeYigini_(new QStackedWidget), tablo_(new RaporTablo),
      yukleniyor_(new QWidget), govdeMetni_(new QLabel)
{
    setIcerikteYukle(true);
    // The header's refresh button is the page's: one load per press, F5 too.
    setKendiYenileButonu(baslik_->yenileButonu());

    ust_->setObjectName(QStringLiteral("raporUst"));
    ust_->setAutoFillBackground(false);
    auto* ul = new QVBoxLayout(ust_);
    ul->setContentsMargins(16, 12, 16, 8);
    ul->setSpacing(12);
    // The page's own actions (the refresh is the header's) stand beside the header.
    auto* basSatiri = new QHBoxLayout;
    basSatiri->setContentsMargins(0, 0, 0, 0);
    basSatiri->addWidget(baslik_, 1);
    basSatiri->addWidget(eylemSatiri());
    ul->addLayout(basSatiri);
    ustDuzeni_->setContentsMargins(0, 0, 0, 0);
    ustDuzeni_->setSpacing(12);
    ul->addLayout(ustDuzeni_);
    ust_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ustDuzen()->addWidget(ust_);
    ustKaydirma_->hide();

    auto* icerik = new QWidget;
    auto* il = new QVBoxLayout(icerik);
    il->setContentsMargins(16, 0, 16, 12);
    govdeYigini_->setObjectName(QStringLiteral("raporGovde"));
    govdeYigini_->addWidget(tablo_);
    yukleniyor_->setObjectName(QStringLiteral("raporYukleniyor"));
    auto* yl = new QVBoxLayout(yukleniyor_);
    yl->setContentsMargins(0, 24, 0, 24);
    yl->addWidget(new DaireselGosterge(yukleniyor_), 0, Qt::AlignHCenter | Qt::AlignTop);
    yl->addStretch(1);
    govdeYigini_->addWidget(yukleniyor_);
    govdeMetni_->setObjectName(QStringLiteral("raporGovdeMetni"));
    govdeMetni_->setAlignment(Qt::AlignCenter);
    govdeMetni_->setTextFormat(Qt::PlainText);
    govdeMetni_->setWordWrap(true);
    Tema::uygula(govdeMetni_, Tema::MetinRolu::Bos);
    govdeYigini_->addWidget(govdeMetni_);
    il->addWidget(govdeYigini_, 1);
    setIcerik(icerik);
    durumGoster(Durum::Icerik);
}

void RaporSayfasi::govdeGoster(Govde g, const QString& metin)
{
    govde_ = g;
    switch (g) {
    case Govde::Tablo: govdeYigini_->setCurrentWidget(tablo_); break;
    case Govde::Yukleniyor: govdeYigini_->setCurrentWidget(yukleniyor_); break;
    case Govde::Metin:
        govdeMetni_->setText(metin);
        govdeYigini_->setCurrentWidget(govdeMetni_);
        break;
    }
}

QWidget* RaporSayfasi::ilkOdak() const { return baslik_->yenileButonu(); }

void RaporSayfasi::resizeEvent(QResizeEvent* e) { SayfaTabani::resizeEvent(e); }

bool RaporSayfasi::eventFilter(QObject* o, QEvent* e) { return SayfaTabani::eventFilter(o, e); }

void RaporSayfasi::ustYuksekliginiKur() {}
