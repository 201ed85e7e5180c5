#include "platform/run_application.hpp"
#include "screens/program.hpp"

int main() {
  return platform::RunApplication("Vorezore", screens::CreateForms);
}
