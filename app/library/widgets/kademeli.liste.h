#pragma once

#include <QListView>

// A list view whose rows show while a batched layout is still under way. Qt lays a big list out
// in batches between frames (QListView::Batched) but paints none of its rows until the last
// batch is done, so a list of thousands of cards stayed blank for many frames after each load;
// this view paints the rows laid out so far meanwhile.
class KademeliListe : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // Rows the view has a place for yet (all of them once the layout is done).
    [[nodiscard]] int yerlesenSatir() const;

    // A layout from the top lays out at once only the rows the viewport shows; the rest follow
    // in batches between frames. Qt's first batch was a whole batch (150 cards), measured
    // before the first frame.
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Rows from the top that fill the viewport, and one more; at most `enFazla`.
    [[nodiscard]] int ekraniDolduran(int enFazla) const;
    bool eksikKare_ = false;  // a frame painted while the laid-out rows ended above the bottom
};
