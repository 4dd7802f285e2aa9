#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class ScrollRect;
class Transform;

// A long list shown through a few cells: with a scroll view on the same object, it sizes the
// scroll view's content for every row but keeps only the cells that fill the viewport (and one
// more at each end). As the content scrolls, a cell that leaves one end moves to the other and
// is bound to its new row. The list runs along the scroll view's axis (vertical unless the
// scroll view is horizontal only).
class RecyclingListView : public Behaviour {
 public:
  using CellFactory = std::function<GameObject*(Transform* parent)>;
  using CellBinder = std::function<void(GameObject& cell, int row)>;

  // Row extent along the list, and the gap between rows, in canvas units.
  float cellExtent = 100.0f;
  float spacing = 0.0f;

  // Builds the cells and binds the first rows; again from scratch when called again.
  void Initialize(int rowCount, CellFactory make, CellBinder bind);
  // Binds every shown cell again (the rows' data changed).
  void Refresh();
  int rowCount() const { return rowCount_; }
  // The row a cell shows, or -1.
  int RowOf(const GameObject& cell) const;
  std::vector<GameObject*> cells() const;

  void LateUpdate() override;

 private:
  struct Cell {
    Ref<GameObject> go;
    int row = -1;
  };
  bool horizontalList() const;
  void Place(bool rebindAll);

  int rowCount_ = 0;
  CellBinder bind_;
  std::vector<Cell> cells_;
};

}  // namespace engine
