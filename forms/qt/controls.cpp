// One peer class for each kind of control: its widget, how the widget shows
// the control's properties, and the user's actions it reports.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include "forms/qt/backend.h"

namespace forms::qt {

namespace {

// A one-pixel frame inside r, lighter at the top and left (raised) or
// darker (lowered), as the classic Windows bevels; r shrinks by the frame.
void Frame(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.left(), r.bottom(), r.left(), r.top());
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.setPen(bottomRight);
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
  r.adjust(1, 1, -1, -1);
}

void Bevel(QPainter& p, QRect& r, TBevelCut cut) {
  const QColor shadow = ColorOf(0xFF000010), highlight = ColorOf(0xFF000014);
  if (cut == bvLowered) Frame(p, r, shadow, highlight);
  if (cut == bvRaised) Frame(p, r, highlight, shadow);
}

// A palette whose text and background are the control's in every state
// (a control in a disabled panel keeps its colours, as on Windows).
QPalette PaletteOf(const QWidget* w, TColor text, TColor back) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, ColorOf(text));
  pal.setColor(QPalette::Window, ColorOf(back));
  return pal;
}

// --- Forms -------------------------------------------------------------------

class FormPeer;

class FormWidget : public QWidget {
 public:
  explicit FormWidget(FormPeer& peer) : peer_(peer) {}

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  FormPeer& peer_;
};

class FormPeer : public QtPeer {
 public:
  FormPeer(QtPlatform& platform, TForm& form) : QtPeer(platform, form, &form), form_(form) {}

  void Update(Prop what) override {
    if (what != Prop::Visible || !widget_) return QtPeer::Update(what);
    if (!form_.Visible()) {
      widget_->hide();
      return;
    }
    if (!placed_) PlaceOnScreen();
    if (widget_->isMinimized()) widget_->showNormal();
    widget_->show();
  }

  void Closing(QCloseEvent* e) {
    if (platform_.SessionEnding()) return e->accept();
    e->ignore();
    TApplication* app = TApplication::Instance();
    const bool main = app && app->MainForm() == &form_;
    if (main && platform_.HasTray() && !platform_.TrayShown()) {
      // No notification area to hide in: minimised instead, so that the
      // window can always be reached again.
      widget_->showMinimized();
      return;
    }
    Guarded([&] { form_.Close(); });
  }

 protected:
  QWidget* MakeWidget(QWidget*) override {
    auto* w = new FormWidget(*this);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setWindowIcon(QIcon(ResourcePath(form_.IconResource)));
    w->setAutoFillBackground(true);
    w->setPalette(PaletteOf(w, form_.Font.Color, form_.Color));
    return w;
  }
  void ApplyText() override {
    widget_->setWindowTitle(Q(form_.Caption()));
    QtPeer::ApplyText();
  }
  void Place() override { widget_->setFixedSize(form_.ClientWidth(), form_.ClientHeight()); }

 private:
  // The first showing: centred on the desktop, or over the main form.
  void PlaceOnScreen() {
    placed_ = true;
    QRect over;
    TApplication* app = TApplication::Instance();
    QWidget* owner = app && app->MainForm() ? WidgetOf(*app->MainForm()) : nullptr;
    if (form_.Position == poOwnerFormCenter && owner && owner != widget_ && owner->isVisible()) {
      over = owner->frameGeometry();
    } else if (form_.Position != poDesignedPosition && QGuiApplication::primaryScreen()) {
      over = QGuiApplication::primaryScreen()->availableGeometry();
    } else {
      widget_->move(form_.Left(), form_.Top());
      return;
    }
    widget_->move(over.center() - QPoint(form_.ClientWidth() / 2, form_.ClientHeight() / 2));
  }

  TForm& form_;
  bool placed_ = false;
};

void FormWidget::closeEvent(QCloseEvent* e) { peer_.Closing(e); }

// --- Panels --------------------------------------------------------------------

class PanelWidget : public QWidget {
 public:
  PanelWidget(QWidget* parent, TPanel& panel) : QWidget(parent), panel_(panel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, ColorOf(panel_.Color));
    Bevel(p, r, panel_.BevelOuter);
    Bevel(p, r, panel_.BevelInner);
  }

 private:
  TPanel& panel_;
};

class PanelPeer : public QtPeer {
 public:
  PanelPeer(QtPlatform& platform, TPanel& panel) : QtPeer(platform, panel, &panel), panel_(panel) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new PanelWidget(parent, panel_); }

 private:
  TPanel& panel_;
};

// --- Labels and pictures ---------------------------------------------------------

// A label that reports a click (the press and the release on it).
class ClickLabel : public QLabel {
 public:
  ClickLabel(QWidget* parent, TControl& control) : QLabel(parent), control_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) pressed_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) Guarded([&] { control_.Click(); });
  }

 private:
  TControl& control_;
  bool pressed_ = false;
};

class LabelPeer : public QtPeer {
 public:
  LabelPeer(QtPlatform& platform, TLabel& label) : QtPeer(platform, label, nullptr), label_(label) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new ClickLabel(parent, label_);
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(label_.WordWrap);
    Qt::Alignment h = Qt::AlignLeft;
    if (label_.Alignment == taCenter) h = Qt::AlignHCenter;
    if (label_.Alignment == taRightJustify) h = Qt::AlignRight;
    w->setAlignment(h | (label_.VerticalCentre ? Qt::AlignVCenter : Qt::AlignTop));
    w->setAutoFillBackground(!label_.Transparent);
    w->setPalette(PaletteOf(w, label_.EffectiveFont().Color, label_.Color));
    return w;
  }
  void ApplyText() override {
    static_cast<QLabel*>(widget_.data())->setText(Q(label_.Caption()));
    QtPeer::ApplyText();
  }

 private:
  TLabel& label_;
};

class ImagePeer : public QtPeer {
 public:
  ImagePeer(QtPlatform& platform, TImage& image) : QtPeer(platform, image, nullptr), image_(image) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new ClickLabel(parent, image_);
    QPixmap picture(ResourcePath(image_.ResourceName));
    if (image_.Transparent && !picture.isNull()) {
      // A transparent bitmap: the colour of its bottom-left pixel is the
      // background, as a desktop framework's picture control takes it.
      const QImage img = picture.toImage();
      picture.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, img.height() - 1))));
    }
    w->setPixmap(picture);
    w->setAlignment(image_.Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    size_ = picture.size();
    return w;
  }
  void Place() override {
    if (image_.Center || size_.isEmpty()) return QtPeer::Place();
    // Shown at the picture's own size.
    widget_->setGeometry(image_.Left(), image_.Top(), size_.width(), size_.height());
  }

 private:
  TImage& image_;
  QSize size_;
};

// --- Speed buttons ----------------------------------------------------------------

// A button that never takes the focus, drawn by us: the caption centred in
// the control's font colour, flat on its parent's colour or on a raised face.
class SpeedButtonWidget : public QAbstractButton {
 public:
  SpeedButtonWidget(QWidget* parent, TSpeedButton& button) : QAbstractButton(parent), button_(button) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    if (button_.Flat) {
      p.fillRect(r, ColorOf(button_.Parent() ? button_.Parent()->Color : clBtnFace));
    } else {
      p.fillRect(r, ColorOf(clBtnFace));
      Frame(p, r, ColorOf(0xFF000014), ColorOf(0xFF000010));
    }
    p.setPen(ColorOf(button_.EffectiveFont().Color));
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
  }

 private:
  TSpeedButton& button_;
};

class SpeedButtonPeer : public QtPeer {
 public:
  SpeedButtonPeer(QtPlatform& platform, TSpeedButton& button)
      : QtPeer(platform, button, nullptr), button_(button) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new SpeedButtonWidget(parent, button_);
    QObject::connect(w, &QAbstractButton::clicked, [this] { Guarded([this] { button_.Click(); }); });
    return w;
  }
  void ApplyText() override {
    // No mnemonics: a caption is shown as it is.
    static_cast<QAbstractButton*>(widget_.data())->setText(Q(button_.Caption()).replace('&', "&&"));
    QtPeer::ApplyText();
  }

 private:
  TSpeedButton& button_;
};

// --- Controls that take the focus ----------------------------------------------------

class ButtonPeer : public QtPeer {
 public:
  ButtonPeer(QtPlatform& platform, TButton& button) : QtPeer(platform, button, &button), button_(button) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new QPushButton(parent);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QPushButton::clicked, [this] { Guarded([this] { button_.Click(); }); });
    return w;
  }
  void ApplyText() override {
    static_cast<QPushButton*>(widget_.data())->setText(Q(button_.Caption()));
    QtPeer::ApplyText();
  }

 private:
  TButton& button_;
};

// Qt's keys as the virtual-key codes OnKeyDown reports; 0 for the others.
uint16_t VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Down:
      return vkDown;
  }
  // Digits and letters have their ASCII codes as virtual keys.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return static_cast<uint16_t>(key);
  return 0;
}

class EditWidget : public QLineEdit {
 public:
  EditWidget(QWidget* parent, TEdit& edit) : QLineEdit(parent), edit_(edit) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    uint16_t key = VirtualKey(e->key());
    if (key != 0 && edit_.OnKeyDown) {
      Guarded([&] { edit_.OnKeyDown(key); });
      if (key == 0) return e->accept();  // consumed
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  TEdit& edit_;
};

class EditPeer : public QtPeer {
 public:
  EditPeer(QtPlatform& platform, TEdit& edit) : QtPeer(platform, edit, &edit), edit_(edit) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new EditWidget(parent, edit_);
    if (edit_.MaxLength > 0) w->setMaxLength(edit_.MaxLength);
    w->setPalette(PaletteOf(w, edit_.EffectiveFont().Color, edit_.Color));
    QObject::connect(w, &QLineEdit::textEdited,
                     [this](const QString& text) { edit_.TextTyped(text.toStdString()); });
    return w;
  }
  void ApplyText() override {
    auto* w = static_cast<QLineEdit*>(widget_.data());
    const QString text = Q(edit_.Text());
    if (w->text() != text) w->setText(text);
    // The edit's name for a screen reader is its purpose, not its text.
  }

 private:
  TEdit& edit_;
};

class ComboBoxPeer : public QtPeer {
 public:
  ComboBoxPeer(QtPlatform& platform, TComboBox& combo) : QtPeer(platform, combo, &combo), combo_(combo) {}
  void Update(Prop what) override {
    if (what != Prop::ItemIndex || !widget_) return QtPeer::Update(what);
    static_cast<QComboBox*>(widget_.data())->setCurrentIndex(combo_.ItemIndex());
  }

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new QComboBox(parent);
    for (const std::string& item : combo_.Items) w->addItem(Q(item));
    w->setMaxVisibleItems(combo_.DropDownCount);
    w->setCurrentIndex(combo_.ItemIndex());
    w->setPalette(PaletteOf(w, combo_.EffectiveFont().Color, clWhite));
    // A user's choice (the list, or the keys on the closed box).
    QObject::connect(w, QOverload<int>::of(&QComboBox::activated),
                     [this](int index) { Guarded([&] { combo_.Chosen(index); }); });
    return w;
  }
  void ApplyText() override {}

 private:
  TComboBox& combo_;
};

// An up-down: two arrow buttons, one above the other, with no edit of its
// own. A click on an arrow, or an arrow key while it has the focus, proposes
// the next position; the control's handler may forbid the change.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(QWidget* parent, TUpDown& ud) : QWidget(parent), ud_(ud) {
    setFocusPolicy(Qt::TabFocus);
  }

  void Step(int delta) {
    int proposed = ud_.Position() + delta;
    if (proposed > ud_.Max) proposed = ud_.Wrap ? ud_.Min : ud_.Max;
    if (proposed < ud_.Min) proposed = ud_.Wrap ? ud_.Max : ud_.Min;
    Guarded([&] {
      if (ud_.Changing(proposed, delta > 0 ? updUp : updDown)) ud_.Changed(proposed);
    });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int k = 0; k < 2; ++k) {
      QRect r = halves[k];
      const bool down = pressed_ == (k == 0 ? 1 : -1);
      p.fillRect(r, ColorOf(clBtnFace));
      Frame(p, r, ColorOf(down ? 0xFF000010 : 0xFF000014), ColorOf(down ? 0xFF000014 : 0xFF000010));
      QStyleOption opt;
      opt.initFrom(this);
      opt.rect = r;
      style()->drawPrimitive(k == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &opt, &p, this);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = e->position().y() < height() / 2.0 ? 1 : -1;
    update();
    Step(pressed_);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    pressed_ = 0;
    update();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Up) return Step(1);
    if (e->key() == Qt::Key_Down) return Step(-1);
    QWidget::keyPressEvent(e);
  }

 private:
  TUpDown& ud_;
  int pressed_ = 0;
};

class UpDownPeer : public QtPeer {
 public:
  UpDownPeer(QtPlatform& platform, TUpDown& upDown) : QtPeer(platform, upDown, &upDown), ud_(upDown) {}
  void Update(Prop what) override {
    if (what != Prop::Position) QtPeer::Update(what);
  }

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new UpDownWidget(parent, ud_); }

 private:
  TUpDown& ud_;
};

}  // namespace

std::unique_ptr<ControlPeer> QtPlatform::Make(TForm& c) { return std::make_unique<FormPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TPanel& c) { return std::make_unique<PanelPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TLabel& c) { return std::make_unique<LabelPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TImage& c) { return std::make_unique<ImagePeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TButton& c) { return std::make_unique<ButtonPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TEdit& c) { return std::make_unique<EditPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TComboBox& c) { return std::make_unique<ComboBoxPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TUpDown& c) { return std::make_unique<UpDownPeer>(*this, c); }
std::unique_ptr<ControlPeer> QtPlatform::Make(TSpeedButton& c) {
  return std::make_unique<SpeedButtonPeer>(*this, c);
}

}  // namespace forms::qt
