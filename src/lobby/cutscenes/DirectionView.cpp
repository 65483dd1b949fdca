#include "lobby/cutscenes/DirectionView.h"

#include "engine/ui/Image.h"

void DirectionView::OnCreate() { _animation->Moment("End").Add(this, &DirectionView::OnAnimEnd); }

void DirectionView::Enter()
{
    GetNode().SetActive(true);
    _isEnter = true;
    StartRoutine(PrepareLaterPictures());
}

void DirectionView::Exit()
{
    StopRoutines();
    _onComplete = nullptr;
    _isEnter = false;
    GetNode().SetActive(false);
}

void DirectionView::OnAnimEnd()
{
    if (std::exchange(_isEnter, false))
        CallIfSet(std::exchange(_onComplete, nullptr));
}

// What a cut-scene shows later, such as what bursts out of a chest, is read from its files one picture a frame while
// the first moments play, so that the frame in which it all appears costs no more than the others.
Routine DirectionView::PrepareLaterPictures()
{
    std::vector<SpritePtr> sprites;
    for (const Image* image : GetNode().FindAllInTree<Image>(eSearch::IncludeHidden))
        if (image->GetSprite() && std::ranges::find(sprites, image->GetSprite()) == sprites.end())
            sprites.push_back(image->GetSprite());
    for (const SpritePtr& sprite : sprites) {
        co_await NextFrame();
        sprite->Prepare();
    }
}
