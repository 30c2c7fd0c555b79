// The about box: pictures, the author with a mail link, a notice and a close
// button. Not modal; it is created once, hidden, and shown again on request.
#pragma once

#include <functional>
#include <string>

#include "forms/forms.h"

namespace velmora {

class TfrmAbout : public forms::TForm {
 public:
  TfrmAbout();

  forms::TImage* Image1;
  forms::TImage* Image2;
  forms::TImage* Image3;
  forms::TLabel* Label1;
  forms::TLabel* lblAuthor;
  forms::TPanel* Panel1;
  forms::TLabel* Label2;
  forms::TButton* Button1;

  // Hands lblAuthor's hint to the shell's "open" verb.
  void lblAuthorClick();
  // Hides the box.
  void Button1Click();

  // The shell call: ShellExecuteA(owner, verb, file, parameters, directory,
  // show command) with the about box's window as the owner. The program sets
  // it to the real call; tests observe it.
  static std::function<void(const TfrmAbout& box, const char* verb, const std::string& file,
                            int showCommand)>
      ShellOpen;
};

extern TfrmAbout* frmAbout;

}  // namespace velmora
