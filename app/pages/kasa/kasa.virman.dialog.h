#pragma once

#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A transfer between two registers; opened only through ac().
class KasaVirmanDialog : public QWidget {
    Q_OBJECT
public:
    // Opens a transfer over the active registers; true only when one was saved.
    static QCoro::Task<bool> ac(QWidget* cagiran);

    explicit KasaVirmanDialog(QList<EntKasa> kasalar, QWidget* parent = nullptr);
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    [[nodiscard]] std::optional<qint64> kaynak() const { return kaynak_; }
    [[nodiscard]] std::optional<qint64> hedef() const { return hedef_; }
    QCoro::Task<void> _kaydet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void secimleriKur();
    void ciz();
    QCoro::Task<void> _tarihSec();

    QList<EntKasa> kasalar_;
    std::optional<qint64> kaynak_;
    std::optional<qint64> hedef_;
    QDateTime tarih_;
    bool mesgul_ = false;
    QString hata_;
    QComboBox* kaynakSecim_ = nullptr;
    QComboBox* hedefSecim_ = nullptr;
    QToolButton* yon_ = nullptr;
    QLineEdit* tutar_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QPushButton* tarihButonu_ = nullptr;
    QFrame* onizleme_ = nullptr;
    QLabel* onizlemeKaynak_ = nullptr;
    QLabel* onizlemeHedef_ = nullptr;
    QLabel* uyari_ = nullptr;
    QLabel* hataEtiketi_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* aktar_ = nullptr;
};
