#include "app/orvex.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    EnableScaling();
    TApplication application(argc, argv);
    UseLocaleDecimalSeparator();
    CreateForms();
    fOrvex->show();
    return application.Run();
}
