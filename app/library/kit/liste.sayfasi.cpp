#include "library/kit/liste.sayfasi.h"

#include "library/theme/ikon.h"
#include "library/theme/corporate.theme.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/table.widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ListeSayfasiTabani::ListeSayfasiTabani(const QString& baslik, QWidget* parent) : SayfaTabani(baslik, parent)
{
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(16, 12, 16, 8);
    satir->setSpacing(8);
    arama_ = new QLineEdit(this);
    arama_->setObjectName(QStringLiteral("arama"));
    arama_->setPlaceholderText(QStringLiteral("Ara"));
    arama_->setClearButtonEnabled(true);
    arama_->addAction(Ikon::icon(QStringLiteral("search"), CorporateTheme::label, 20), QLineEdit::LeadingPosition);
    satir->addWidget(arama_, 1);
    satir->addWidget(eylemSatiri());
    eylemSatiri()->show();
    ustDuzen()->addLayout(satir);

    suzgec_ = new QSortFilterProxyModel(this);
    suzgec_->setFilterRole(KayitRol::AramaMetni);
    suzgec_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    aramaZamani_.setSingleShot(true);
    aramaZamani_.setInterval(300);
    connect(arama_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (!sunucuAramasi_) suzgec_->setFilterFixedString(metin.trimmed());
        aramaZamani_.start();
    });
    connect(&aramaZamani_, &QTimer::timeout, this, [this] {
        Q_EMIT aramaDegisti(arama());
        if (sunucuAramasi_) yukle();
    });
}

QString ListeSayfasiTabani::arama() const
{
    return arama_->text().trimmed();
}

QWidget* ListeSayfasiTabani::ilkOdak() const
{
    return arama_;
}

void ListeSayfasiTabani::gorunumKur(QAbstractItemModel* kaynak, bool tablo)
{
    suzgec_->setSourceModel(kaynak);
    const auto kaynakSatiri = [this](const QModelIndex& i) { return suzgec_->mapToSource(i).row(); };
    if (tablo) {
        auto* t = new TableWidget(suzgec_, [this](int row) { dokunuldu(suzgec_->mapToSource(suzgec_->index(row, 0)).row()); }, this);
        t->setObjectName(QStringLiteral("tablo"));
        // Widths follow the loaded rows.
        connect(suzgec_, &QAbstractItemModel::modelReset, t, [t] { t->kolonlariSigdir(); });
        gorunum_ = t;
    } else {
        auto* l = new ListeKartListesi(this);
        l->setObjectName(QStringLiteral("liste"));
        l->setModel(suzgec_);
        buyukListeIcinKur(l);
        connect(l, &ListeKartListesi::kartTiklandi, this, [this, kaynakSatiri](const QModelIndex& i) { dokunuldu(kaynakSatiri(i)); });
        connect(l, &ListeKartListesi::sagOgeTiklandi, this,
                [this, kaynakSatiri](const QModelIndex& i, const QString& eylem) { eylemDokunuldu(kaynakSatiri(i), eylem); });
        gorunum_ = l;
    }
    setIcerik(gorunum_);
}

void ListeSayfasiTabani::buyukListeIcinKur(QListView* liste)
{
    liste->setLayoutMode(QListView::Batched);
    liste->setBatchSize(150);
}

void ListeSayfasiTabani::secimModunuKur(SecimModu m)
{
    secim_ = m;
    if (m != SecimModu::Coklu || secimCubugu_) return;
    secimCubugu_ = new QWidget(this);
    secimCubugu_->setObjectName(QStringLiteral("secimCubugu"));
    auto* l = new QHBoxLayout(secimCubugu_);
    l->setContentsMargins(16, 8, 16, 12);
    l->addStretch(1);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), secimCubugu_);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setProperty("rol", QStringLiteral("text"));
    connect(vazgec, &QPushButton::clicked, this, [this] { kapat(); });
    sec_ = new QPushButton(secimCubugu_);
    sec_->setObjectName(QStringLiteral("sec"));
    sec_->setDefault(true);
    connect(sec_, &QPushButton::clicked, this, [this] { secimiBitir(); });
    l->addWidget(vazgec);
    l->addWidget(sec_);
    static_cast<QVBoxLayout*>(layout())->addWidget(secimCubugu_);
    secimSayisiDegisti(0);
}

void ListeSayfasiTabani::secimSayisiDegisti(int n)
{
    if (!sec_) return;
    sec_->setText(n > 0 ? QStringLiteral("Seç (%1)").arg(n) : QStringLiteral("Seç"));
    sec_->setEnabled(n > 0 || bosSecim_);
}

void ListeSayfasiTabani::setBosSecim(bool on)
{
    bosSecim_ = on;
    if (sec_) sec_->setEnabled(on || sec_->text() != QStringLiteral("Seç"));
}
