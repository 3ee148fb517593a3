/*
 * Keeps its copies in two lists, those waiting and those lent out; Get moves a copy to the second
 * and Return moves it back. The example stays the model throughout: its sprite order is read at
 * each Get and its place at each Return, so later changes to it reach the copies. A copy that is
 * never returned stays counted as on the scene.
 */
#include "game/core/helpers/transform_pool.h"

#include "engine/draw/sprite.h"
#include "game/core/helpers/extensions.h"

TransformPool::TransformPool(Object& exampleObject, int count, bool spawnLacking)
    : _exampleObject(exampleObject), _spawnLacking(spawnLacking) {
  // Going through Return switches the new copy off, places it and lists it as waiting.
  for (int i = 0; i < count; ++i) Return(Spawn(exampleObject));
  exampleObject.SetOn(false);
}

Handle<Object> TransformPool::Get() {
  Handle<Object> copy = Extensions::GetLastAndRemove(_inPool);
  if (!copy && _spawnLacking) {
    // This copy has not been through Return, so it is placed here.
    copy = Spawn(*_exampleObject);
    copy->SetPosition(_exampleObject->Position());
    copy->SetTurn(_exampleObject->Turn());
  }
  if (!copy) return {};

  const Handle<Sprite> sprite = copy->Find<Sprite>();
  const Handle<Sprite> exampleSprite = _exampleObject->Find<Sprite>();
  if (sprite && exampleSprite) sprite->SetOrder(exampleSprite->Order());
  copy->SetOn(true);
  _onScene.push_back(copy);
  return copy;
}

void TransformPool::Return(Object& copy) {
  copy.SetOn(false);
  std::erase(_onScene, Handle<Object>(copy));
  // Listed twice, it would be lent to two at once.
  std::erase(_inPool, Handle<Object>(copy));
  _inPool.emplace_back(copy);

  const Object& example = *_exampleObject;
  // The borrower may have moved, turned, scaled or reparented the copy.
  copy.SetParentKeepingLocal(example.Parent());
  copy.SetLocalPosition(example.LocalPosition());
  copy.SetLocalDepth(example.LocalDepth());
  copy.SetLocalTurn(example.LocalTurn());
  copy.SetScale(example.Scale());
}
