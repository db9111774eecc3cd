#pragma once

#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds (no register, or one without id) or edits a register; closes with true after a save.
class KasaDialog : public QWidget {
    Q_OBJECT
public:
    explicit KasaDialog(std::optional<EntKasa> kasa, QWidget* parent = nullptr);
    [[nodiscard]] bool _yeni() const;
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    QCoro::Task<void> _kaydet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void turSec(std::optional<qint64> tur);
    void durumuYaz();

    std::optional<EntKasa> kasa_;
    std::optional<qint64> tur_;
    bool mesgul_ = false;
    QButtonGroup* turlar_ = nullptr;
    QLineEdit* ad_ = nullptr;
    QLabel* aciklamaEtiketi_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QLineEdit* acilis_ = nullptr;
    QCheckBox* aktif_ = nullptr;
    QLabel* hata_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* kaydet_ = nullptr;
};
