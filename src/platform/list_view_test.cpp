/*
 * Exercises the list view and its model over three in-memory rows: sorting, selection, tap and
 * hold, cut texts, column widths and header clicks. The fixture keeps the rows itself and hands
 * the model only pointers to them; the model's cell function turns each pointer back into a Row.
 * The view's callbacks append short strings to one list, so a test compares what was reported and
 * in which order. A test that edits a row then calls refill(), which passes the pointers to the
 * model again.
 */
#include "platform/list_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "platform/device_metrics.h"
#include "testing/list_cells.h"

namespace pw {
namespace {

struct Row {
    QString name;
    double amount;
};

class ListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first row has the largest amount and the other two are equal, so an ascending sort
        // has to move row 0 to the end and also keep a tie in order: 1, 2, 0.
        rows = {{QStringLiteral("现金1"), 10.9},
                {QStringLiteral("工资卡"), 10.2},
                {QStringLiteral("信用卡"), 10.2}};
        model =
            new ListModel(&owner,
                          {{QStringLiteral("名称"), 100, Qt::AlignLeft, ColumnFit::gives_way},
                           {QStringLiteral("余额"), 80, Qt::AlignRight}},
                          [](const void* record, int column) {
                              // Records reach this function untyped. The cast holds only while
                              // set_rows() is given addresses of Row, as refill() does.
                              const auto* row = static_cast<const Row*>(record);
                              // Two decimals whatever the amount: 10.9 reads "10.90".
                              return column == 0 ? row->name : QString::number(row->amount, 'f', 2);
                          });
        refill();
        view = new ListView(&owner, 0x8805, model, true, true);
        view->setGeometry(0, 0, 240, 200);
        owner.resize(240, 200);
        owner.show();
        // Kind and row go into one string, so a single comparison checks what happened, to which
        // row and in which order.
        view->notifications.activated = [this](int row) {
            events.push_back("activated " + std::to_string(row));
        };
        view->notifications.held = [this](int row, QPoint) {
            events.push_back("held " + std::to_string(row));
        };
        view->notifications.item_changed = [this](int row) {
            events.push_back("changed " + std::to_string(row));
        };
        view->notifications.column_clicked = [this](int column) {
            events.push_back("column " + std::to_string(column));
        };
    }

    // The rows again, as a screen refills its list after a change.
    void refill() {
        std::vector<const void*> pointers;
        // The loop variable must be a reference: the address of a copy would be no record of the
        // fixture. The pointers hold while the vector keeps its storage, so tests change rows in
        // place.
        for (const Row& row : rows) pointers.push_back(&row);
        model->set_rows(pointers);
    }
    // visualRect() answers in viewport coordinates, so the mouse events go to view->viewport() and
    // not to the view.
    QPoint centre_of(int row) const { return view->visualRect(model->index(row, 0)).center(); }

    QWidget owner;
    std::vector<Row> rows;
    ListModel* model = nullptr;
    ListView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(ListViewTest, TheModelPassesQtsConsistencyChecks) {
    // The tester stays attached for the whole test and stops it at the first inconsistency, so
    // emptying the model at the end is checked too.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("10.20"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("余额"));
    // Rows past the end answer with nothing: an invalid value for row 5, and a null record for row
    // 3, one past the last.
    EXPECT_FALSE(model->data(model->index(5, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model->record(3), nullptr);
    model->set_rows({});
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ListViewTest, SortsStablyByTheGivenComparison) {
    model->sort_rows([](const void* a, const void* b) {
        // Strictly less, so two rows of 10.2 compare false both ways and count as equal.
        return static_cast<const Row*>(a)->amount < static_cast<const Row*>(b)->amount;
    });
    // Addresses are compared, not contents: the model has to reorder the very records it was
    // given.
    EXPECT_EQ(model->record(0), &rows[1]) << "equal amounts keep their order";
    EXPECT_EQ(model->record(1), &rows[2]);
    EXPECT_EQ(model->record(2), &rows[0]);
    EXPECT_EQ(model->row_of(&rows[0]), 2);
}

// Edit and delete act on the highlighted row's record: after a sort it must be the same record.
TEST_F(ListViewTest, TheSelectionFollowsItsRecordAcrossASort) {
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    view->select_row(0);
    model->sort_rows([](const void* a, const void* b) {
        return static_cast<const Row*>(a)->amount < static_cast<const Row*>(b)->amount;
    });
    // Row 0 holds 10.9, the largest amount, and lands on row 2. Qt keeps the selection and the
    // current index apart, so both are checked.
    EXPECT_EQ(view->selected_row(), 2);
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(model->record(view->selected_row()), &rows[0]);
}

TEST_F(ListViewTest, AShortTapActivatesTheRow) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre_of(1));
    // The press selects the row and the release activates it, in that order. No hold may be left
    // waiting after the release, or it would fire on a row already tapped.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1", "activated 1"}));
    EXPECT_FALSE(view->hold_pending());
}

TEST_F(ListViewTest, APressHeldForASecondHoldsTheRow) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre_of(2));
    EXPECT_TRUE(view->hold_pending());
    // One millisecond short of the limit, then exactly on it, which pins the moment the hold
    // fires.
    advance_fake_clock(ListView::kHoldMilliseconds - 1);
    EXPECT_EQ(events, std::vector<std::string>{"changed 2"}) << "not held yet";
    advance_fake_clock(1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2", "held 2"}));
    // The activation that ends the hold is reported; the screen ignores it by the held flag.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre_of(2));
    EXPECT_EQ(events.back(), "activated 2");
}

TEST_F(ListViewTest, TheRightButtonHoldsAtOnce) {
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, centre_of(0));
    // The clock is not moved here, so the hold has to come from the press itself, after the row
    // has been selected.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0", "held 0"}));
}

TEST_F(ListViewTest, APressOutsideTheRowsStartsNoHold) {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    EXPECT_FALSE(view->hold_pending());
}

// The name gives way to the figure beside it: cut, and whole on hovering; the figure is whole.
TEST_F(ListViewTest, ACutTextIsShownWholeOnHover) {
    rows[0].name = QStringLiteral("招商银行一卡通工资账户联名卡");
    // The amount becomes "999999999999.00", fifteen characters for a column that starts 80 wide.
    rows[1].amount = 999999999999.0;
    refill();
    const auto cell = [this](int row, int column) {
        return view->visualRect(model->index(row, column)).center();
    };
    EXPECT_EQ(view->cut_text_at(cell(0, 0)), rows[0].name);
    EXPECT_EQ(view->cut_text_at(cell(1, 1)), QString()) << "a figure is never cut";
    EXPECT_EQ(view->cut_text_at(cell(2, 0)), QString()) << "shown whole already";
    // The shortened name does not count here, although cut_text_at() reports it.
    EXPECT_EQ(testing::cut_cells(*view), std::vector<std::string>{});

    // The help event is sent by hand instead of resting the mouse: the cell's point in the
    // viewport, and the same point on the screen for placing the tip.
    QHelpEvent hover(QEvent::ToolTip, cell(0, 0), view->viewport()->mapToGlobal(cell(0, 0)));
    QApplication::sendEvent(view->viewport(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(rows[0].name)) << QToolTip::text().toStdString();
    QHelpEvent over_short(QEvent::ToolTip, cell(2, 0), view->viewport()->mapToGlobal(cell(2, 0)));
    QApplication::sendEvent(view->viewport(), &over_short);
    // Qt hides a tip after a short delay, so the check polls for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "nothing to add to a whole text";
}

// As on the handheld while everything fits; a wider figure widens its column, the name narrows.
TEST_F(ListViewTest, ColumnsKeepTheirWidthsUntilAFigureNeedsMore) {
    // 100 + 80 leaves 2 for the frame, so room for a wider figure has to come from the name.
    view->resize(182, 200);  // both columns and the frame, no more
    EXPECT_EQ(view->columnWidth(0), 100);
    EXPECT_EQ(view->columnWidth(1), 80);
    rows[2].amount = -123456789.0;
    refill();
    EXPECT_GT(view->columnWidth(1), 80);
    EXPECT_LT(view->columnWidth(0), 100);
    // While the name can still give way, the figures keep the full size.
    EXPECT_EQ(view->font().pixelSize(), kFontPixelSize);
    EXPECT_EQ(testing::cut_cells(*view), std::vector<std::string>{});
    rows[2].amount = 1;
    refill();
    EXPECT_EQ(view->columnWidth(1), 80) << "back once the wide figure has gone";
}

// Four figure columns: too wide for the device's size, they take a smaller one, the headers
// not; past the smallest size the list scrolls sideways rather than cut a figure.
TEST_F(ListViewTest, FiguresTooWideForTheListTakeASmallerSize) {
    const struct {
        const char* figure;
        int pixels;
        bool scrolls;
    } cases[] = {{"1234.56", kFontPixelSize, false},
                 {"123456.78", kFontPixelSize - 1, false},
                 {"-123456789.00", kSmallestFigurePixelSize, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        const QString figure = QString::fromLatin1(c.figure);
        // Four columns of 60 fill the 240 of the view exactly, and none is declared as giving way.
        std::vector<ListColumn> columns(4, ListColumn{QStringLiteral("金额"), 60, Qt::AlignRight});
        // The cell function ignores its record, so one borrowed row is enough. The figure is
        // captured by value because the model outlives this pass of the loop.
        auto* figures =
            new ListModel(&owner, columns, [figure](const void*, int) { return figure; });
        figures->set_rows({&rows[0]});
        // On the stack, so each pass destroys its view before the next one is built; a child
        // destroyed first takes itself off its parent.
        ListView wide(&owner, 0x8806, figures, false, false);
        wide.setGeometry(0, 0, 240, 200);
        wide.show();
        // Lets pending layout and show events run before anything is measured.
        QApplication::processEvents();
        EXPECT_EQ(wide.font().pixelSize(), c.pixels);
        EXPECT_EQ(wide.horizontalHeader()->font().pixelSize(), kFontPixelSize);
        EXPECT_EQ(wide.horizontalScrollBar()->isVisible(), c.scrolls);
        for (int column = 0; column < 4; ++column) {
            // The size hint is the width the cell asks for; a narrower column would cut the
            // figure, even in the case that scrolls.
            EXPECT_GE(wide.columnWidth(column),
                      wide.sizeHintForIndex(figures->index(0, column)).width());
        }
    }
}

TEST_F(ListViewTest, HeaderClicksReportTheColumn) {
    QHeaderView* header = view->horizontalHeader();
    // Ten pixels into the second section, clear of the border where a press could grab the resize
    // handle.
    const QPoint second(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(events, std::vector<std::string>{"column 1"});
}

}  // namespace
}  // namespace pw
