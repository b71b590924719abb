/*
 * Chains two tweens on the controller's overlay, the second started from the completion of the
 * first, and raises each event from that chain. Without an overlay a run logs a line and raises
 * none of them.
 */
#include "flow/black_screen_handler.h"

#include "flow/fade.h"
#include "flow/game_manager.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void BlackScreenHandler::start() {
  gm = findGameManager(scene());
  if (allowstart) blackscrren();
}

void BlackScreenHandler::blackscrren() {
  host::Image* overlay = gm ? gm->blkScreen.get() : nullptr;
  if (!overlay) {
    log("BlackScreenHandler on \"" + object().name() + "\": no black overlay to fade");
    return;
  }
  overlay->setAlpha(0.0f);
  before.raise();
  overlay->object().setActive(true);

  host::Ref<host::Image> img = overlay;
  // The callbacks hold handles and copied numbers because the component or overlay may be gone
  // when they run.
  host::Ref<BlackScreenHandler> self = this;
  host::TweenEngine* tweens = &engine().tweens;
  const float brighten = speed;
  const float hold = delaytime;
  fadeAlpha(*tweens, *overlay, 1.0f, speed)
      .delay(beforeDelay)
      .onComplete([img, self, tweens, brighten, hold] {
        if (self) self->Middle.raise();
        if (!img) return;
        // With the defaults, Middle comes at 2 s and after at 4 s.
        fadeAlpha(*tweens, *img, 0.0f, brighten).delay(hold).onComplete([img, self] {
          if (img) img->object().setActive(false);
          if (self) self->after.raise();
        });
      });
}

}  // namespace groundworks
