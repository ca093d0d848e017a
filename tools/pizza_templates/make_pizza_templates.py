#!/usr/bin/env python3
"""Writes the kitchen's pizza templates (assets/Resources/Pizza/Templates/<PizzaName>.prefab.json)
from the pizza database: the layers of the pizza's dough form, one piece per recipe count (none for the
sauce), the poured cheeses as brush pieces, and the steam. Run it after changing the database or the
layout below; the written files are committed."""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATABASE = ROOT / "assets/Resources/Pizza/PizzasDatabase.asset.json"
TEMPLATES = ROOT / "assets/Resources/Pizza/Templates"

PIZZA_NAMES = ["Margarita", "Hawayska", "Neapolitanska", "Chili", "Siciliyska", "Morska", "Kapruz", "Ovoshchna",
               "Valentinday", "Football", "Figure", "GubboPizza"]
POURED = {"Mozzarella": "Resources/Pizza/Brushes/MozzarellaBrush", "Parmesan": "Resources/Pizza/Brushes/ParmesanBrush"}
# Layers (sorting orders): dough, sauce, the topping sheet, then the poured cheese and one order per topping.
DOUGH_ORDER, SAUCE_ORDER, SHEET_ORDER, FIRST_PIECE_ORDER, BAKED_ORDER = 1, 2, 3, 4, 20
PIZZA_SIZE = 3.0  # world units: 300 px at 100 px per unit
FORM_PIXELS = 512  # the dough forms' pictures
SAUCE_PIXELS = 220  # the sauce shapes' pictures
SAUCE_SIZE = 2.86
PIECE_SCALE = 0.22  # an ingredient picture (256 px) on the pizza
# The rings the toppings lie on, one per topping in recipe order, and their turn.
RINGS = [1.0, 0.55, 0.8, 0.3, 1.15]
RING_TURN = 0.6
# Parmesan of GubboPizza is poured in two layers.
LAYERS = {("GubboPizza", "Parmesan"): 2}


def renderer(id_, sprite, order, alpha=1.0):
    fields = {"sorting_order": order, "color": [1, 1, 1, alpha]}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    return {"type": "SpriteRenderer", "id": id_, "fields": fields}


def layer(name, id_, sprite, order, size, pixels, alpha=1.0, pivot_at_corner=True):
    scale = size / (pixels / 100.0)
    node = {"name": name, "components": [renderer(id_, sprite, order, alpha)]}
    position = [-size / 2, -size / 2, 0] if pivot_at_corner else [0, 0, 0]
    node["transform"] = {"position": [round(v, 4) for v in position], "scale": [round(scale, 4), round(scale, 4), 1]}
    return node


def piece(pizza, ingredient, index, count, ring, order):
    key = f"{ingredient}{index}"
    poured = ingredient in POURED
    if poured:
        position = [0, 0, 0]
        on_pizza = f"Resources/Sprites/Pizza/Kitchen/{ingredient}Plate"
    else:
        angle = 2 * math.pi * index / count + ring * RING_TURN
        radius = RINGS[ring % len(RINGS)]
        position = [round(radius * math.cos(angle), 3), round(radius * math.sin(angle), 3), 0]
        on_pizza = f"Resources/Sprites/Pizza/Ingredients/{ingredient}"
    icon = f"Resources/Sprites/Pizza/Ingredients/{ingredient}"
    fields = {
        "ingredientName": ingredient,
        "ingredientOnPizzaSprite": {"ref": f"{key}-on-pizza"},
        "ingredientSprite": {"ref": f"{key}-type"},
        "onPlateSprite": {"ref": f"{key}-on-plate"},
        "ingredientControllerType": "ItemToPour" if poured else "ItemToPaste",
    }
    if poured:
        fields["brush"] = {"asset": POURED[ingredient]}
        fields["layersToDraw"] = LAYERS.get((pizza, ingredient), 1)

    def child(name, suffix, sprite, sprite_order, alpha):
        return {"name": name, "transform": {"scale": [PIECE_SCALE, PIECE_SCALE, 1]},
                "components": [renderer(f"{key}-{suffix}", sprite, sprite_order, alpha)]}

    return {
        "name": key,
        "transform": {"position": position},
        "components": [{"type": "IngredientManagerToPour" if poured else "IngredientManager", "id": key,
                        "fields": fields}],
        "children": [child("OnPizza", "on-pizza", on_pizza, order, 0.0), child("Type", "type", icon, 0, 0.0),
                     child("OnPlate", "on-plate", icon, 0, 0.0)],
    }


def template(pizza, steam):
    name = PIZZA_NAMES[pizza["id"]]
    form = ["Round", "Heart", "Ball", "Star"][pizza["doughID"]]
    recipe = [line for line in pizza["ingridients"] if line["ingredient"] != "TomatoSauce"]
    pieces = []
    order = FIRST_PIECE_ORDER
    for ring, line in enumerate(recipe):
        for index in range(line["count"]):
            pieces.append(piece(name, line["ingredient"], index, line["count"], ring, order))
        order += 1
    children = [
        {"name": "Recipe", "active": False,
         "components": [renderer("recipe", pizza["menuIcon"]["asset"], 0)]},
        layer("Dough", "dough", f"Resources/Sprites/Pizza/Dough/{form}", DOUGH_ORDER, PIZZA_SIZE, FORM_PIXELS),
        layer("Sauce", "sauce", f"Resources/Sprites/Pizza/Sauce/{form}", SAUCE_ORDER, SAUCE_SIZE, SAUCE_PIXELS),
        layer("IngredientLayer", "ingredient-layer", "Resources/Sprites/Pizza/Template/ToppingSheet", SHEET_ORDER,
              PIZZA_SIZE, 300, alpha=0.0),
        layer("Baked", "baked", pizza["menuIcon2"]["asset"], BAKED_ORDER, PIZZA_SIZE, 256, alpha=0.0,
              pivot_at_corner=False),
        steam,
    ] + pieces
    return {"format": 1, "root": {
        "name": name,
        "components": [
            {"type": "PizzaManager", "fields": {
                "pizzaName": name,
                "pizzaRecipeSprite": {"ref": "recipe"},
                "pizzaBakedSprite": {"ref": "baked"},
                "pizzaDoughSprite": {"ref": "dough"},
                "pizzaDoughSauceSprite": {"ref": "sauce"},
                "pizzaDoughIngredientSprite": {"ref": "ingredient-layer"},
                "hotParticleSystem": {"ref": "steam"},
                "ingredients": [{"ref": p["components"][0]["id"]} for p in pieces]}},
            {"type": "CircleCollider2D", "fields": {"radius": PIZZA_SIZE / 2}},
            {"type": "SimpleDragNDrop", "fields": {
                "isActive": False, "neverTargetActive": True, "_useRotation": False, "_distanceToSuccessDrop": 1.5,
                "_movableSpriteRenderer": {"ref": "baked"}}},
        ],
        "children": children}}


def main():
    database = json.loads(DATABASE.read_text(encoding="utf-8"))["fields"]
    steam = {"name": "Steam", "transform": {"position": [0, 0.8, 0]}, "components": [{
        "type": "ParticleSystem", "id": "steam", "fields": {
            "duration": 2, "looping": True, "play_on_awake": False,
            "start_lifetime": {"mode": "Constant", "constant_min": 1.5, "constant_max": 1.5},
            "start_speed": {"mode": "Constant", "constant_min": 0.6, "constant_max": 0.6},
            "start_size": {"mode": "Constant", "constant_min": 0.4, "constant_max": 0.4},
            "rate_over_time": 6, "max_particles": 20, "shape": {"type": "Circle", "radius": 0.8},
            "sprite": {"asset": "Resources/Sprites/Pizza/Template/Steam"}, "sorting_order": BAKED_ORDER + 1}}]}
    for pizza in database["pizzas"]:
        path = TEMPLATES / f"{PIZZA_NAMES[pizza['id']]}.prefab.json"
        path.write_text(json.dumps(template(pizza, steam), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
