#pragma once

#include <QMargins>
#include <QWidget>

class QScrollArea;

struct FormGovdeAyarlari {
    int maxGenislik = 720;                    // padding included
    QMargins bosluk = QMargins(16, 16, 16, 90);  // the bottom leaves room for a floating button
};

// The body of a form page: a vertically scrolling column of limited width at the top centre.
//
//   auto* govde = new FormGovde(new FormBolum({.baslik = "Cari Bilgileri"}, alanlar), this);
//   sayfaDuzeni->addWidget(govde);
class FormGovde : public QWidget {
    Q_OBJECT
public:
    explicit FormGovde(QWidget* child, QWidget* parent = nullptr);
    FormGovde(QWidget* child, FormGovdeAyarlari ayarlar, QWidget* parent = nullptr);

    [[nodiscard]] QScrollArea* scrollArea() const { return alan_; }
    // Another width and padding for a body made already (an editor's own measures).
    void setAyarlar(FormGovdeAyarlari ayarlar);
    [[nodiscard]] QWidget* child() const { return child_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void yerlestir();

    FormGovdeAyarlari a_;
    QScrollArea* alan_ = nullptr;
    QWidget* child_ = nullptr;
};
