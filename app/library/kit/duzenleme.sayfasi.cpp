#include "library/kit/duzenleme.sayfasi.h"

#include "library/classes/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/widgets/form.govde.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DuzenlemeSayfasi::DuzenlemeSayfasi(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    kolon_ = new QWidget;
    auto* kl = new QVBoxLayout(kolon_);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);
    formHatasi_ = new QLabel(kolon_);
    formHatasi_->setObjectName(QStringLiteral("formHatasi"));
    formHatasi_->setTextFormat(Qt::PlainText);  // server texts
    formHatasi_->setWordWrap(true);
    formHatasi_->setStyleSheet(QStringLiteral("color: %1; padding: 0 4px 12px 4px;").arg(CorporateTheme::tehlike.name()));
    formHatasi_->hide();
    kl->addWidget(formHatasi_);

    auto* sarmal = new QWidget(this);
    auto* sl = new QVBoxLayout(sarmal);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    FormGovdeAyarlari ga;
    ga.bosluk = QMargins(16, 16, 16, 16);
    govde_ = new FormGovde(kolon_, ga, sarmal);
    sl->addWidget(govde_, 1);

    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(16, 8, 16, 16);
    alt->addStretch(1);
    kaydet_ = new QPushButton(QStringLiteral("Kaydet"), sarmal);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    kaydet_->setDefault(true);
    kaydet_->setCursor(Qt::PointingHandCursor);
    connect(kaydet_, &QPushButton::clicked, this, &DuzenlemeSayfasi::kaydet);
    alt->addWidget(kaydet_);
    sl->addLayout(alt);
    setIcerik(sarmal);
}

QWidget* DuzenlemeSayfasi::alan(const QString& ad, QWidget* alan)
{
    auto* w = new QWidget;
    w->setObjectName(ad + QStringLiteral("Alani"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(alan);
    auto* hata = new QLabel(w);
    hata->setObjectName(ad + QStringLiteral("Hata"));
    hata->setTextFormat(Qt::PlainText);
    hata->setWordWrap(true);
    hata->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; padding-left: 4px;").arg(CorporateTheme::tehlike.name()));
    hata->hide();
    l->addWidget(hata);
    hataEtiketleri_.insert(ad, hata);
    return w;
}

FormBolum* DuzenlemeSayfasi::bolumEkle(FormBolumAyarlari ayarlar, const QList<QWidget*>& alanlar)
{
    auto* b = new FormBolum(std::move(ayarlar), alanlar, kolon_);
    kolon_->layout()->addWidget(b);
    return b;
}

void DuzenlemeSayfasi::kaydet()
{
    if (kaydediyor_ || !kaydedici_) return;
    kaydetIs();
}

Kit::Gorev DuzenlemeSayfasi::kaydetIs()
{
    kaydediyor_ = true;
    kaydet_->setEnabled(false);
    hatalariGoster({}, {});
    KayitSonucu s = co_await kaydedici_();
    kaydediyor_ = false;
    kaydet_->setEnabled(true);
    if (!s.tamam) {
        hatalariGoster(s.hata, s.alanHatalari);
        co_return;
    }
    degisti_ = false;
    Q_EMIT kaydedildi(s.deger);
    if (s.kapat) kapat(s.deger);
}

void DuzenlemeSayfasi::hatalariGoster(const QString& hata, const QHash<QString, QString>& alanlar)
{
    formHatasi_->setText(hata);
    formHatasi_->setVisible(!hata.isEmpty());
    for (auto it = hataEtiketleri_.cbegin(); it != hataEtiketleri_.cend(); ++it) {
        const QString m = alanlar.value(it.key());
        it.value()->setText(m);
        it.value()->setVisible(!m.isEmpty());
    }
}

QString DuzenlemeSayfasi::alanHatasi(const QString& ad) const
{
    QLabel* l = hataEtiketleri_.value(ad);
    return l && !l->isHidden() ? l->text() : QString();
}

QCoro::Task<bool> DuzenlemeSayfasi::ayrilabilir()
{
    if (!koruma_ || !degisti_) co_return true;
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Değişiklikler kaydedilmedi"),
                                                                QStringLiteral("Kaydedilmemiş değişiklikler silinsin mi?"),
                                                                QStringLiteral("Çık"), true);
    co_return evet;
}

void DuzenlemeSayfasi::geriIstendi()
{
    ayril();
}

Kit::Gorev DuzenlemeSayfasi::ayril()
{
    const bool tamam = co_await ayrilabilir();
    if (tamam) kapat();
}
