#include "lobby/cutscenes/DirectionView.h"

void DirectionView::OnCreate() { _animation->Moment("End").Add(this, &DirectionView::OnAnimEnd); }

void DirectionView::Enter()
{
    GetNode().SetActive(true);
    _isEnter = true;
}

void DirectionView::Exit()
{
    _onComplete = nullptr;
    _isEnter = false;
    GetNode().SetActive(false);
}

void DirectionView::OnAnimEnd()
{
    if (std::exchange(_isEnter, false))
        CallIfSet(std::exchange(_onComplete, nullptr));
}
