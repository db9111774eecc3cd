#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// A transfer between two registers; opened only through ac(). The preview and the warning keep
// their rows while hidden, so typing never moves "Aktar".
// Objects: "kaynak", "yonDegistir", "hedef", "tutar", "aciklama", "tarih", "onizleme"
// ("onizlemeKaynak", "onizlemeHedef"), "uyari", the kit's "iptal" and "kaydet" ("Aktar").
class KasaVirmanDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    // Opens a transfer over the active registers; true only when one was saved.
    static QCoro::Task<bool> ac(QWidget* cagiran);

    explicit KasaVirmanDialog(QList<EntKasa> kasalar, QWidget* parent = nullptr);
    [[nodiscard]] std::optional<qint64> kaynak() const { return kaynak_; }
    [[nodiscard]] std::optional<qint64> hedef() const { return hedef_; }

protected:
    QWidget* ilkOdak() const override;

private:
    void secimleriKur();
    void ciz();
    [[nodiscard]] QLineEdit* tutarKutusu() const;
    Kit::Is<KayitSonucu> aktar();

    QList<EntKasa> kasalar_;
    std::optional<qint64> kaynak_;
    std::optional<qint64> hedef_;
    std::optional<double> tutar_;
    QString aciklama_;
    QDateTime tarih_;
    QComboBox* kaynakSecim_ = nullptr;
    QComboBox* hedefSecim_ = nullptr;
    QToolButton* yon_ = nullptr;
    QWidget* onizleme_ = nullptr;
    QLabel* onizlemeKaynak_ = nullptr;
    QLabel* onizlemeHedef_ = nullptr;
    QLabel* uyari_ = nullptr;
};
