#include "screens/program.hpp"

#include "platform/app.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"

namespace screens {

void CreateForms(platform::App& app) {
  app.CreateForm(Form3);
  app.CreateForm(Form1);
  app.CreateForm(Form2);
  app.CreateForm(Form4);
  app.CreateForm(Form5);
  app.CreateForm(Form6);
}

}  // namespace screens
