#include "boxanswerer.h"
#include "filesizelimit.h"
#include "quorchart.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <memory>
#include <optional>

namespace {

/// Whether a pixel is near the colour (anti-aliasing blends the edges of lines and circles).
bool Near(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// The pixel of the image where the chart draws the point (x, y) of a series.
QRgb PixelAt(const QImage &image, TQuorChart &chart, const TQuorSeries &series, QPointF point)
{
    const QPointF at = chart.Geometry().Map(point, series.VerticalAxis());
    return image.pixel(qRound(at.x()), qRound(at.y()));
}

/// The command of the chart's menu, opened as a right click opens it.
QAction *MenuCommand(TQuorChart &Chart, const char *Name)
{
    const QPoint at = Chart.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Chart.mapToGlobal(at));
    QApplication::sendEvent(&Chart, &event);
    auto *menu = Chart.findChild<QMenu *>(QStringLiteral("ChartContextMenu"));
    if (!menu)
        return nullptr;
    menu->close();
    return menu->findChild<QAction *>(QLatin1String(Name));
}

/// Saves the chart through its menu, answering the file dialog with Path and Filter and the
/// size dialog (if it comes) with Size.
void SaveThroughMenu(TQuorChart &Chart, const QString &Path, const QString &Filter, QSize Size)
{
    WhenModal(QStringLiteral("ChartFileDialog"), [=](QWidget *window) {
        auto *dialog = static_cast<QFileDialog *>(window);
        dialog->selectNameFilter(Filter);
        // The name is typed into the dialog's name field, which has the focus.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(Path);
        WhenModal(QStringLiteral("ChartSizeDialog"), [=](QWidget *sizeDialog) {
            sizeDialog->findChild<QSpinBox *>(QStringLiteral("spnWidth"))->setValue(Size.width());
            sizeDialog->findChild<QSpinBox *>(QStringLiteral("spnHeight"))->setValue(Size.height());
            static_cast<QDialog *>(sizeDialog)->accept();
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });
    MenuCommand(Chart, "actSaveChart")->trigger();
}

} // namespace

class TestQuorChart : public QObject
{
    Q_OBJECT
private slots:
    void menuCopiesAndSavesTheChart()
    {
        TQuorChart chart;
        chart.resize(500, 260);
        chart.SetAxisTitle(caLeft, "声功率级 [dB(A)]");
        TQuorSeries *line = chart.AddLineSeries("模式 1", Qt::red);
        for (int v = 3; v <= 20; ++v)
            line->AddXY(v, 90 + v);
        chart.show();
        chart.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&chart));
        QCOMPARE(MenuCommand(chart, "actCopyChart")->text(), QStringLiteral("复制图表"));
        QCOMPARE(MenuCommand(chart, "actSaveChart")->text(), QStringLiteral("保存图表…"));

        // The keyboard reaches the menu too.
        chart.setFocus();
        QVERIFY(chart.hasFocus());
        QTest::keyClick(&chart, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = chart.findChild<QMenu *>(QStringLiteral("ChartContextMenu"));
        QTRY_VERIFY(menu->isVisible());
        menu->close();

        MenuCommand(chart, "actCopyChart")->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(500, 260));
        QVERIFY(Near(copied.pixel(qRound(chart.Geometry().Map({10, 100}, caLeft).x()),
                                  qRound(chart.Geometry().Map({10, 100}, caLeft).y())),
                     Qt::red, 80));

        QTemporaryDir dir;
        // A PNG at the size asked for; the suffix comes with the type.
        SaveThroughMenu(chart, dir.filePath("chart"), "PNG 图片 (*.png)", QSize(1200, 700));
        const QImage png(dir.filePath("chart.png"));
        QCOMPARE(png.size(), QSize(1200, 700));
        // An SVG drawing that parses, with the chart's texts in it.
        SaveThroughMenu(chart, dir.filePath("chart.svg"), "SVG 图形 (*.svg)", {});
        QFile svgFile(dir.filePath("chart.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        QString root;
        bool hasTitle = false;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && root.isEmpty())
                root = xml.name().toString();
            if (xml.isCharacters() && xml.text().contains(QStringLiteral("声功率级")))
                hasTitle = true;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(root, QStringLiteral("svg"));
        QVERIFY(hasTitle);
    }

    void failedSaveIsReported()
    {
        TQuorChart chart;
        QTemporaryDir dir;
        const QString blocked = dir.filePath("blocked.png");
        QVERIFY(QDir().mkpath(blocked));
        const QString full = dir.filePath("full.png");
        {
            QFile old(full);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const auto failure = [&chart](const QString &Path, bool FullDisk) {
            // A disk with room for 100 bytes, less than any picture.
            std::optional<TFileSizeLimit> limit;
            if (FullDisk)
                limit.emplace(100);
            try {
                chart.SaveChart(Path, {100, 100});
            } catch (const std::runtime_error &e) {
                return QString::fromUtf8(e.what());
            }
            return QStringLiteral("<saved>");
        };
        QVERIFY(failure(blocked, false).startsWith(QStringLiteral("无法写入文件")));
        QVERIFY(QFileInfo(blocked).isDir());
        const QString fullDisk = failure(full, true);
        QVERIFY2(fullDisk.startsWith(QStringLiteral("无法写入文件")) &&
                     fullDisk.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(fullDisk));
        QFile old(full);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void paintsNeverShownChartAtDefaultSize_data()
    {
        QTest::addColumn<bool>("filledFirst");
        QTest::newRow("filled on the chart") << false;
        QTest::newRow("filled, then added") << true;
    }

    void paintsNeverShownChartAtDefaultSize()
    {
        QFETCH(bool, filledFirst);
        // The report asks for pictures of charts that no window ever showed.
        TQuorChart chart;
        chart.SetAxisMinMax(caLeft, 0, 100);
        chart.SetAxisMinMax(caRight, 0, 10);
        auto lineSeries = std::make_unique<TQuorSeries>(TQuorSeries::skLine, "模式 0", Qt::red);
        auto pointSeries =
            std::make_unique<TQuorSeries>(TQuorSeries::skPoints, "功率", Qt::darkGreen);
        TQuorSeries *line = lineSeries.get();
        TQuorSeries *points = pointSeries.get();
        if (!filledFirst) {
            chart.AddSeries(std::move(lineSeries));
            chart.AddSeries(std::move(pointSeries), caRight);
        }
        for (int v = 1; v <= 25; ++v)
            line->AddXY(v, 50);
        points->AddXY(5, 2);
        points->AddXY(10, 8, Qt::blue);
        if (filledFirst) {
            chart.AddSeries(std::move(lineSeries));
            chart.AddSeries(std::move(pointSeries), caRight);
        }
        QCOMPARE(line->Count(), 25);
        QCOMPARE(points->Point(1), QPointF(10, 8));
        QCOMPARE(chart.Data().Series.size(), std::size_t(2));

        const QImage image = chart.GraphImage();
        QCOMPARE(image.size(), TQuorChart::DefaultSize);
        QCOMPARE(chart.ImageSize(), TQuorChart::DefaultSize);
        QVERIFY(Near(PixelAt(image, chart, *line, {12, 50}), Qt::red));
        QVERIFY(Near(PixelAt(image, chart, *points, {5, 2}), Qt::darkGreen));
        // A point with a colour of its own is drawn in it.
        QVERIFY(Near(PixelAt(image, chart, *points, {10, 8}), Qt::blue));
        QCOMPARE(points->PointColor(1), QColor(Qt::blue));
        QCOMPARE(points->PointColor(0), QColor(Qt::darkGreen));
        // The bottom axis runs from 1 to 25: the last wind speed lies on the plot's right edge.
        const TChartGeometry geometry = chart.Geometry();
        const QRectF plot = geometry.Plot;
        QCOMPARE(geometry.Map({25, 50}, caLeft).x(), plot.right());
        QCOMPARE(geometry.Map({1, 50}, caLeft).x(), plot.left());
        // The whole chart lies inside the picture: the plot leaves room for the axes' labels.
        QVERIFY(plot.left() > 20 && plot.bottom() < image.height() - 20);
        QVERIFY(plot.right() < image.width() && plot.top() > 0);
    }

    // The screen, its copies and its saved pictures show a held value as the report does: a
    // hollow circle, unlike the filled one of a data point.
    void heldValuesStayMarkedOnTheScreenAndInSavedPictures()
    {
        TChartData data;
        data.Axis(caLeft) = {0, 100, 0, QString()};
        TQuorSeries line(TQuorSeries::skLine, "模式 2", Qt::blue);
        line.SetLineStyle(lsDash);
        line.AddXY(10, 50, poData);
        line.AddXY(11, 50, poOutside);
        data.Series.push_back(line);
        TQuorChart chart;
        chart.resize(500, 260);
        chart.SetChart(data);
        QCOMPARE(chart.Series(0)->PointOrigin(1), poOutside);
        QCOMPARE(chart.Data().Series[0].LineStyle(), lsDash);

        QTemporaryDir dir;
        chart.SaveChart(dir.filePath("chart.png"), chart.ImageSize());
        for (const QImage &image : {chart.GraphImage(), QImage(dir.filePath("chart.png"))}) {
            QCOMPARE(image.size(), QSize(500, 260));
            QVERIFY(Near(PixelAt(image, chart, *chart.Series(0), {10, 50}), Qt::blue));
            QCOMPARE(QColor(PixelAt(image, chart, *chart.Series(0), {11, 50})), QColor(Qt::white));
        }
    }

    /// The screen shows what the chart holds now: a repaint after any change (a new chart, a
    /// point added through a series the chart handed out, another font) draws it anew, and a
    /// repaint of the unchanged chart shows the same picture as GraphImage.
    void screenFollowsEveryChange()
    {
        TQuorChart chart;
        chart.resize(400, 240);
        TChartData data;
        data.Axis(caLeft) = {0, 100, 0, QString()};
        TQuorSeries line(TQuorSeries::skLine, "Lw", Qt::blue);
        line.AddXY(5, 50);
        line.AddXY(6, 50);
        data.Series.push_back(line);
        chart.SetChart(data);
        const auto screen = [&chart] {
            return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage first = screen();
        QCOMPARE(screen(), first);
        QCOMPARE(first, chart.GraphImage());

        data.Series[0].AddXY(7, 90);
        chart.SetChart(data);
        const QImage added = screen();
        QVERIFY(Near(PixelAt(added, chart, *chart.Series(0), {7, 90}), Qt::blue));
        QVERIFY(added != first);

        chart.Series(0)->AddXY(8, 10);
        const QImage moved = screen();
        QVERIFY(Near(PixelAt(moved, chart, *chart.Series(0), {8, 10}), Qt::blue));

        QFont larger = chart.font();
        larger.setPixelSize(24);
        chart.setFont(larger);
        QVERIFY(screen() != moved);
        QCOMPARE(screen(), chart.GraphImage());
    }

    void picturesTakeTheWidgetSizeAlsoWithoutSeries()
    {
        TQuorChart chart;
        chart.resize(420, 230);
        QCOMPARE(chart.GraphImage().size(), QSize(420, 230));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.resize(500, 260);
        QCoreApplication::processEvents();
        const QImage image = chart.GraphImage();
        QCOMPARE(image.size(), QSize(500, 260));
        QCOMPARE(image.size(), chart.size());
        // The picture is the chart on white: the corner is white, the left axis line is drawn.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
        const QRectF plot = chart.Geometry().Plot;
        const int y = qRound(plot.center().y());
        const int x = qFloor(plot.left());
        QVERIFY(!Near(image.pixel(x, y), Qt::white) || !Near(image.pixel(x - 1, y), Qt::white));
    }

    void manualAxesKeepTheirRangeIncrementAndTitle()
    {
        TQuorChart chart;
        chart.SetAxisMinMax(caLeft, 0, 150);
        chart.SetAxisIncrement(caLeft, 25);
        chart.SetAxisTitle(caLeft, "Lw  [dB(A)]");
        // Attaching a series to an axis must not give the axis a range of its own.
        TQuorSeries *series = chart.AddPointSeries("Lp", Qt::red);
        series->AddXY(3.5, 300);
        TChartGeometry g = chart.Geometry();
        QCOMPARE(g.Low[caLeft], 0.0);
        QCOMPARE(g.High[caLeft], 150.0);
        QCOMPARE(g.Step[caLeft], 25.0);
        QCOMPARE(g.Ticks(caLeft).front(), 0.0);
        QCOMPARE(g.Ticks(caLeft).back(), 150.0);
        QCOMPARE(chart.AxisTitle(caLeft), QString("Lw  [dB(A)]"));
        // Every wind speed gets a tick: labelled where the labels fit, else a minor one.
        QCOMPARE(g.Low[caBottom], 1.0);
        QCOMPARE(g.High[caBottom], 25.0);
        chart.resize(900, 300);
        g = chart.Geometry();
        QCOMPARE(g.Step[caBottom], 1.0);
        QCOMPARE(g.BottomMinorTicks, 0);
        chart.resize(420, 300);
        g = chart.Geometry();
        QVERIFY(g.Step[caBottom] > 1.0);
        QCOMPARE(g.BottomMinorTicks + 1, qRound(g.Step[caBottom]));
        QCOMPARE(g.Ticks(caBottom).front(), 1.0);
        // The labels of the wind speeds do not run into each other.
        const QFontMetricsF metrics(chart.font());
        QVERIFY(g.Plot.width() / (g.Ticks(caBottom).size() - 1) >
                metrics.horizontalAdvance(QStringLiteral("25")));

        // A chart too short for a label every 25 takes every 50 or 100.
        chart.resize(400, 110);
        g = chart.Geometry();
        QVERIFY(g.Step[caLeft] > 25);
        QCOMPARE(std::fmod(g.Step[caLeft], 25.0), 0.0);
        QCOMPARE(chart.AxisIncrement(caLeft), 25.0);
        chart.resize(400, 600);
        QCOMPARE(chart.Geometry().Step[caLeft], 25.0);

        // A range without width is drawn one unit wide but reported as set.
        chart.SetAxisMinMax(caRight, 0, 0);
        QCOMPARE(chart.AxisMaximum(caRight), 0.0);
        QCOMPARE(chart.Geometry().High[caRight], 1.0);
        // Without an increment the chart picks a round one.
        chart.SetAxisMinMax(caRight, 91.2, 118.7);
        QCOMPARE(chart.Geometry().Step[caRight], 5.0);
        QCOMPARE(chart.Geometry().Ticks(caRight).front(), 95.0);
    }

    void rightAxisShowsOnlyWhileUsedAndSeriesGoAway()
    {
        TQuorChart chart;
        QVERIFY(chart.AxisVisible(caLeft));
        QVERIFY(!chart.AxisVisible(caRight));
        chart.AddLineSeries("噪声", Qt::red);
        QVERIFY(!chart.AxisVisible(caRight));
        TQuorSeries *power = chart.AddLineSeries("功率", Qt::darkGreen, caRight);
        QCOMPARE(power->VerticalAxis(), caRight);
        QVERIFY(chart.AxisVisible(caRight));
        QCOMPARE(chart.Data().Series.size(), std::size_t(2));

        chart.RemoveAllSeries();
        QCOMPARE(chart.SeriesCount(), 0);
        QVERIFY(chart.Data().Series.empty());
        QVERIFY(!chart.AxisVisible(caRight));
        QVERIFY(!chart.GraphImage().isNull());
    }

    void deferredDrawingRunsOnceBeforeTheChartIsUsed()
    {
        TQuorChart chart;
        chart.resize(420, 230);
        int draws = 0;
        auto drawPoints = [&] {
            ++draws;
            chart.RemoveAllSeries();
            chart.AddPointSeries("Lp", Qt::red)->AddXY(5, 50);
        };
        // A later drawing replaces a pending one; reading the chart runs it once.
        chart.DeferDrawing([&] {
            ++draws;
            chart.AddLineSeries("噪声", Qt::blue);
        });
        chart.DeferDrawing(drawPoints);
        QCOMPARE(draws, 0);
        QCOMPARE(chart.SeriesCount(), 1);
        QCOMPARE(chart.Series(0)->Kind(), TQuorSeries::skPoints);
        QCOMPARE(draws, 1);
        // A change runs the pending drawing first, so it is not undone afterwards.
        chart.DeferDrawing(drawPoints);
        chart.RemoveAllSeries();
        QCOMPARE(draws, 2);
        QCOMPARE(chart.SeriesCount(), 0);
        // An empty drawing drops the pending one.
        chart.DeferDrawing(drawPoints);
        chart.DeferDrawing({});
        QCOMPARE(chart.SeriesCount(), 0);
        // Showing the chart draws it before it is first painted.
        chart.DeferDrawing(drawPoints);
        chart.show();
        QCOMPARE(draws, 3);
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCOMPARE(draws, 3);
        QCOMPARE(chart.SeriesCount(), 1);
    }

    // A level that is not a number (from a damaged file) is left out rather than drawn at 0.
    void pointsThatAreNotNumbersAreLeftOut()
    {
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        auto series = std::make_unique<TQuorSeries>(TQuorSeries::skLine, "噪声", Qt::red);
        series->AddXY(1, nan);
        series->AddXY(2, 55);
        series->AddXY(nan, 60);
        series->AddXY(4, inf, Qt::blue);
        series->AddXY(5, 57, Qt::blue);
        QCOMPARE(series->Count(), 2);
        QCOMPARE(series->MinYValue(), 55.0);
        QCOMPARE(series->MaxYValue(), 57.0);
    }

    void seriesExtremes_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("no points") << QList<double>{} << 0.0 << 0.0;
        QTest::newRow("one point") << QList<double>{97.5} << 97.5 << 97.5;
        QTest::newRow("negative") << QList<double>{12, -200, 3000} << -200.0 << 3000.0;
    }

    void seriesExtremes()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        // Built on its own, as a page does before deciding whether to show it.
        auto series = std::make_unique<TQuorSeries>(TQuorSeries::skLine, "噪声", Qt::red);
        for (int i = 0; i < values.size(); ++i)
            series->AddXY(i + 1, values[i]);
        QCOMPARE(series->MinYValue(), minimum);
        QCOMPARE(series->MaxYValue(), maximum);
        QCOMPARE(series->Count(), values.size());
        TQuorChart chart;
        TQuorSeries *shown = chart.AddSeries(std::move(series), caRight);
        QCOMPARE(shown->Title(), QString("噪声"));
        QCOMPARE(chart.Series(0), shown);
        QCOMPARE(shown->Kind(), TQuorSeries::skLine);
        QCOMPARE(shown->VerticalAxis(), caRight);
        QCOMPARE(chart.AddPointSeries("Lp", Qt::red)->Kind(), TQuorSeries::skPoints);
    }
};

QTEST_MAIN(TestQuorChart)
#include "tst_quorchart.moc"
