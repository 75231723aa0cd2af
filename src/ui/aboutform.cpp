/*
 * Builds the about box in code, with a logo strip on the left and the texts, icon and OK button on
 * the right, and handles its few inputs. The constructor creates the widgets first, then calls
 * FormCreate to fill them, and only then compares the layout's wanted width with the fixed one,
 * because that width depends on the texts. A click on the logo goes to the desktop's browser and
 * leaves the box open. OK and reject() both end in accept(), and F1 opens the help.
 */
#include "aboutform.h"

#include "apphelp.h"
#include "appinfo.h"
#include "toolicons.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget *AOwner)
    : TQuorForm(AOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Layouts made without a parent below get their owner when they are added to another layout,
    // so nothing here has to be deleted by hand.
    setObjectName(QStringLiteral("frmAboutCV"));
    setFixedSize(380, 238);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Left: the logo on a white panel inside a shadow-coloured strip.
    auto *leftPanel = new QWidget(this);
    // The strip needs its own background fill: a child widget without one would let the white of
    // the box show through.
    leftPanel->setFixedWidth(100);
    leftPanel->setAutoFillBackground(true);
    QPalette shadow = leftPanel->palette();
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark));
    leftPanel->setPalette(shadow);
    auto *leftLayout = new QVBoxLayout(leftPanel);
    // The margins keep the strip visible round the button: 100 − 2 × 6 leaves 88 px, enough for
    // the 80 px wide icon.
    leftLayout->setContentsMargins(6, 6, 6, 6);
    pnlQUOR = new QPushButton(leftPanel);
    pnlQUOR->setObjectName(QStringLiteral("pnlQUOR"));
    pnlQUOR->setAccessibleName(QStringLiteral("Quor"));
    // The tooltip shows the same constant that pnlQUORClick opens, so the hint and the target stay
    // the same.
    pnlQUOR->setToolTip(QString::fromLatin1(MakerWebAddress));
    pnlQUOR->setFlat(true);
    // Push buttons in a dialog are auto-default unless told otherwise. Without this line, Enter
    // would open the web page while the logo has the focus, instead of pressing OK.
    pnlQUOR->setAutoDefault(false);
    pnlQUOR->setCursor(Qt::PointingHandCursor);
    pnlQUOR->setAutoFillBackground(true);
    pnlQUOR->setPalette(white);
    // Removing the border also removes the usual focus frame, so the dotted line shows keyboard
    // users where they are.
    pnlQUOR->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; }"
                                          "QPushButton:focus { border: 1px dotted gray; }"));
    pnlQUOR->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pnlQUOR->setIcon(QIcon(QStringLiteral(":/corvane/quorlogo.png")));
    pnlQUOR->setIconSize(QSize(80, 120));
    connect(pnlQUOR, &QPushButton::clicked, this, &TAboutForm::pnlQUORClick);
    leftLayout->addWidget(pnlQUOR);
    outer->addWidget(leftPanel);

    // Right: the texts, the icon and the button.
    auto *textPanel = new QWidget(this);
    auto *text = new QVBoxLayout(textPanel);
    text->setContentsMargins(14, 14, 12, 12);
    auto *top = new QHBoxLayout;
    auto *names = new QVBoxLayout;
    lblProgram = new QLabel(textPanel);
    lblProgram->setObjectName(QStringLiteral("lblProgram"));
    QFont programFont = lblProgram->font();
    programFont.setBold(true);
    programFont.setPointSize(10);
    lblProgram->setFont(programFont);
    lblVersion = new QLabel(textPanel);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = lblVersion->font();
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    names->addWidget(lblProgram);
    names->addWidget(lblVersion);
    top->addLayout(names, 1);
    ProgramIcon = new QLabel(textPanel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(32, 32);
    // The pixmap set in FormCreate is stretched to the 32 × 32 label even if the icon supplies
    // another size.
    ProgramIcon->setScaledContents(true);
    top->addWidget(ProgramIcon, 0, Qt::AlignTop | Qt::AlignRight);
    text->addLayout(top);
    text->addSpacing(16);

    auto *notice = new QHBoxLayout;
    auto *label4 = new QLabel(tr("版权 "), textPanel);
    label4->setObjectName(QStringLiteral("Label4"));
    auto *noticeText = new QLabel(tr("Quor 风力发电机声学软件\n保留所有权利。"), textPanel);
    noticeText->setObjectName(QStringLiteral("lblNotice"));
    // Room for the two lines of the notice in the label's own font: a line spacing of 16 px gives
    // 2 × 16 + 4 = 36 px.
    noticeText->setFixedHeight(2 * noticeText->fontMetrics().lineSpacing() + 4);
    notice->addWidget(label4, 0, Qt::AlignTop);
    notice->addWidget(noticeText, 1, Qt::AlignTop);
    text->addLayout(notice);
    lblModuleName = new QLabel(textPanel);
    lblModuleName->setObjectName(QStringLiteral("lblModuleName"));
    text->addWidget(lblModuleName);
    text->addStretch(1);

    btnOk = new QPushButton(QStringLiteral("OK"), textPanel);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setAutoDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    text->addLayout(buttons);
    outer->addWidget(textPanel, 1);

    FormCreate();
    // The box keeps its size unless a translated text needs more width than it gives.
    if (const int wanted = outer->sizeHint().width(); wanted > width())
        setFixedSize(wanted, height());
    // The logo button is created before OK and so precedes it in the tab order; the focus is
    // therefore put on OK explicitly.
    btnOk->setFocus();
}

QString TAboutForm::VersionText()
{
    return tr("版本") + QLatin1Char(' ') + QLocale().toString(ProgramVersion);
}

// Writes through the label pointers, so it must run after the constructor has created them.
void TAboutForm::FormCreate()
{
    ProgramIcon->setPixmap(ApplicationIcon().pixmap(QSize(32, 32)));
    FHelpContext = 1099;
    setWindowTitle(tr("关于"));
    lblProgram->setText(ProgramTitle());
    lblVersion->setText(VersionText());
}

void TAboutForm::pnlQUORClick()
{
    // Without a browser the request fails quietly; the box stays open either way.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerWebAddress)));
}

// A cancelled dialog would normally return Rejected. Forwarding to accept() means that a caller of
// exec() cannot tell this way of closing from the OK button.
void TAboutForm::reject()
{
    accept();
}

// Only a plain F1 is taken here; Shift+F1, for instance, goes on to the base class. Other keys
// must be passed on too, since the dialog's handling of Enter and Escape depends on it.
void TAboutForm::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        ShowHelpContents(this);
        return;
    }
    TQuorForm::keyPressEvent(Event);
}
