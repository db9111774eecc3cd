#pragma once

#include "library/kit/gorev.h"
#include "library/kit/liste.sayfasi.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.fatura.h"

#include <QHash>

#include <memory>
#include <optional>

class QMenu;
class QPushButton;

// The sales or purchase invoices of a day range as cards: number, date, total and, on the
// sales list, the e-invoice status. A draft is edited, printed, sent as an e-invoice or deleted;
// a sent invoice printed or its official PDF fetched. Print, send and official PDF run one at a
// time.
//
// Names: "liste" (the cards), "tarih" (the range menu's button) with its actions "gun1",
// "gun7", "gun30", "gun0", "yeniFatura"; card actions "duzenle", "yazdir", "gonder", "resmiPdf",
// "sil".
class FaturaListesi : public ListeSayfasi<EntFis> {
    Q_OBJECT
public:
    explicit FaturaListesi(bool alis, QWidget* parent = nullptr);

    [[nodiscard]] bool alis() const { return alis_; }
    [[nodiscard]] int gun() const { return _gun; }
    [[nodiscard]] std::optional<qint64> islemdeId() const { return _islemdeId; }
    void setGun(int gun);

    // What one load brings: the invoices and the names of the accounts.
    struct Yukleme {
        ListeYaniti<EntFis> faturalar;
        std::optional<QHash<qint64, QString>> cariAdlari;  // none: keep the names there are
    };
    static QCoro::Task<Yukleme> getir(qint64 gun, qint64 tur);
    // Applies a load's answer, as the page does when it arrives.
    Durum uygula(Yukleme y);

private:
    [[nodiscard]] KartGorunumu kart(const EntFis& f) const;
    void eylem(const EntFis& f, const QString& ad);
    void islemde(std::optional<qint64> id);

    Kit::Gorev _yeni();
    Kit::Gorev _duzenle(EntFis f);
    Kit::Gorev _yazdir(EntFis f);
    Kit::Gorev _gonder(EntFis f);
    Kit::Gorev _resmiPdf(EntFis f);
    Kit::Gorev _sil(EntFis f);

    bool alis_;
    int _gun = 1;
    std::optional<qint64> _islemdeId;
    std::shared_ptr<QHash<qint64, QString>> _cariAdlari = std::make_shared<QHash<qint64, QString>>();
    QMenu* tarihMenusu_ = nullptr;
    QPushButton* yeni_ = nullptr;
};
