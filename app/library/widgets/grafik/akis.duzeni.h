#pragma once

#include <QLayout>
#include <QList>

// Lays its items left to right at their preferred sizes and wraps to a new row when the width
// runs out (legend rows under the bar charts).
class AkisDuzeni : public QLayout {
public:
    AkisDuzeni(int yatayAralik, int dikeyAralik, QWidget* parent = nullptr);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return int(ogeler_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // Removes and deletes every item and its widget.
    void temizle();

private:
    int yerlestir(const QRect& alan, bool uygula) const;

    QList<QLayoutItem*> ogeler_;
    int yatay_;
    int dikey_;
};
