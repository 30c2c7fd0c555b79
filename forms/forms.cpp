#include "forms/forms.h"

#include <algorithm>

namespace forms {

// ---------------------------------------------------------------------------
// TControl

void TControl::SetParent(TWinControl* parent) {
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
}

TForm* TControl::Form() {
  TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(c);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (auto* container = dynamic_cast<TWinControl*>(this)) container->AlignControls();
  Changed(Prop::Bounds);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(Prop::Visible);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Prop::Enabled);
}

void TControl::SetCaption(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(Prop::Text);
}

const TFont& TControl::EffectiveFont() const {
  const TControl* c = this;
  while (c->ParentFont && c->parent_) c = c->parent_;
  return c->Font;
}

// ---------------------------------------------------------------------------
// TWinControl

TControl* TWinControl::FindChildControl(const std::string& name) const {
  for (TControl* c : controls_)
    if (c->Name == name) return c;
  return nullptr;
}

void TWinControl::SetFocus() {
  if (Peer()) {
    // The platform reports the move back through TForm::FocusMoved.
    Peer()->SetFocus();
    return;
  }
  // Headless: the focus moves at once, and the control that loses it hears
  // of it, as a real window would tell.
  if (TForm* form = Form()) form->FocusMoved(this);
}

bool TWinControl::Focused() const {
  if (Peer()) return Peer()->Focused();
  TForm* form = const_cast<TWinControl*>(this)->Form();
  return form && form->ActiveControl() == this;
}

void TWinControl::AlignControls() {
  const int b = BorderWidth();
  int top = b;
  for (TControl* c : controls_) {
    if (c->Align == alTop) {
      c->SetBounds(b, top, Width() - 2 * b, c->Height());
      top += c->Height();
    }
  }
  for (TControl* c : controls_) {
    if (c->Align == alClient)
      c->SetBounds(b, top, Width() - 2 * b, std::max(0, Height() - b - top));
  }
}

void TWinControl::AlignTree() {
  AlignControls();
  for (TControl* c : controls_)
    if (auto* container = dynamic_cast<TWinControl*>(c)) container->AlignTree();
}

// ---------------------------------------------------------------------------
// TComboBox, TUpDown

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(Items.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  TControl::Changed(Prop::ItemIndex);
}

void TComboBox::Chosen(int index) {
  itemIndex_ = index;
  Click();
}

void TUpDown::SetPosition(int position) {
  position = std::clamp(position, Min, Max);
  if (position == position_) return;
  position_ = position;
  TControl::Changed(Prop::Position);
}

bool TUpDown::Changing(int newValue, TUpDownDirection direction) {
  bool allow = true;
  if (OnChangingEx) OnChangingEx(allow, newValue, direction);
  return allow;
}

void TUpDown::Changed(int position) {
  position_ = std::clamp(position, Min, Max);
  Click();
}

// ---------------------------------------------------------------------------
// TForm

TForm::TForm(std::string name) : TWinControl(std::move(name)) {
  SetVisible(false);
  Color = clBtnFace;
  ParentFont = false;
}

TForm::~TForm() {
  // Destroy the windows first, while every control they report to still lives.
  SetPeer(nullptr);
}

void TForm::Show() {
  SetVisible(true);
  if (TApplication* app = TApplication::Instance())
    if (app->GetPlatform()) app->GetPlatform()->BringToFront(*this);
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return;
  TApplication* app = TApplication::Instance();
  if (app && app->MainForm() == this) {
    app->Terminate();
  } else {
    Hide();
  }
}

void TForm::FocusMoved(TWinControl* to) {
  if (to == active_) return;
  TWinControl* from = active_;
  active_ = to;
  if (from && from->OnExit) from->OnExit();
}

TMenuItem* TPopupMenu::Find(const std::string& name) const {
  for (const auto& item : items_)
    if (item->Name == name) return item.get();
  return nullptr;
}

// ---------------------------------------------------------------------------
// TTrayIcon

void TTrayIcon::Minimize() {
  if (TApplication* app = TApplication::Instance()) app->Minimize();
  if (OnMinimize) OnMinimize();
}

void TTrayIcon::Restore() {
  if (TApplication* app = TApplication::Instance()) app->Restore();
  if (OnRestore) OnRestore();
}

// ---------------------------------------------------------------------------
// TApplication

namespace {
TApplication* g_instance = nullptr;
}

TApplication* TApplication::Instance() { return g_instance; }

TApplication::TApplication(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
  g_instance = this;
}

TApplication::~TApplication() {
  // Forms go first (last created first), while the platform still lives.
  while (!forms_.empty()) forms_.pop_back();
  if (g_instance == this) g_instance = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (platform_) platform_->SetTitle(title);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  TForm& f = *form;
  forms_.push_back(std::move(form));
  const bool show = f.Visible();
  f.SetVisible(false);
  f.AlignTree();
  if (platform_) platform_->Realize(f);
  if (f.OnCreate) f.OnCreate();
  if (show) f.Show();
}

void TApplication::Run() {
  if (platform_ && !terminated_) platform_->Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (platform_) platform_->Terminate();
}

void TApplication::Minimize() {
  if (platform_) platform_->MinimizeAppWindow();
  if (!minimized_) {
    hiddenByMinimize_.clear();
    for (auto& f : forms_)
      if (f->Visible()) hiddenByMinimize_.push_back(f.get());
  }
  minimized_ = true;
  for (TForm* f : hiddenByMinimize_) f->Hide();
  if (platform_) platform_->HideAppWindow();
}

void TApplication::Restore() {
  if (platform_) platform_->RestoreAppWindow();
  if (minimized_) {
    minimized_ = false;
    if (hiddenByMinimize_.empty() && MainForm()) hiddenByMinimize_.push_back(MainForm());
    for (TForm* f : hiddenByMinimize_) f->SetVisible(true);
    hiddenByMinimize_.clear();
  }
  if (MainForm()) MainForm()->Show();
}

void TApplication::ShowException(const std::exception& e) {
  if (platform_) platform_->ShowException(e.what());
}

}  // namespace forms
