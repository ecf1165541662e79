// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TKestroForm.h"

void TKestroForm::LoadSceneryLists()
{
}

void TKestroForm::SceneryBtn1Click()
{
}

void TKestroForm::SceneryBtn2Click()
{
}

void TKestroForm::SceneryBtn3Click()
{
}

void TKestroForm::OpenO1Click()
{
}

void TKestroForm::Save1Click()
{
}

void TKestroForm::SaveAs1Click()
{
}

void TKestroForm::VisFileNameLabelClick()
{
}

